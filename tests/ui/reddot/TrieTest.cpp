/*
 * Exercises a trie that splits words at a separator, and the object pool that its nodes come from.
 * A stored word is a path of nodes whose last one carries a tail mark, so a path can exist without
 * being a word. The tests follow how adding, finding and removing words change those marks and the
 * links between nodes. Nodes go back to the shared ObjectPool singleton, where they are counted,
 * while the pool's own tests use a local pool and a probe that counts its create and dispose
 * calls.
 */
#include <gtest/gtest.h>

#include "RedDotTestSupport.h"
#include "engine/base/Debug.h"
#include "ui/RedDot/Trie.h"

namespace trie_test {

namespace {

using RedDotSystem::TrieNode;
using reddottest::RedDotTest;

// Inherits the pool reset, without which the exact node counts further down would depend on
// earlier tests.
class Trie : public RedDotTest {};

TEST_F(Trie, ParentAndTagWords) {
    RedDotSystem::Trie trie(u'|');
    trie.AddWord("MAIN_UI_WELFARECENTER");
    trie.AddWord("MAIN_UI_WELFARECENTER|SIDEBAR_TAG");
    trie.AddWord("MAIN_UI_FIRSTCHARGE|DAY_1_TAG");
    EXPECT_TRUE(trie.ContainWord("MAIN_UI_WELFARECENTER|SIDEBAR_TAG"));
    EXPECT_TRUE(trie.ContainWord("MAIN_UI_WELFARECENTER"));
    EXPECT_FALSE(trie.ContainWord("MAIN_UI_FIRSTCHARGE"));  // a path, not a word
    EXPECT_TRUE(trie.StartWith("MAIN_UI_FIRSTCHARGE"));
    EXPECT_FALSE(trie.StartWith("MAIN_UI_WELFARECENTER|"));  // the empty last part has no child
    EXPECT_FALSE(trie.StartWith(""));
    EXPECT_FALSE(trie.ContainWord(""));
    // MAIN_UI_FIRSTCHARGE is missing from the list, because it is a path without a tail mark.
    EXPECT_EQ(trie.GetWordList(),
              (std::vector<std::string>{"MAIN_UI_WELFARECENTER", "MAIN_UI_WELFARECENTER|SIDEBAR_TAG",
                                        "MAIN_UI_FIRSTCHARGE|DAY_1_TAG"}));
    TrieNode* tag = trie.GetWordNode("MAIN_UI_WELFARECENTER|SIDEBAR_TAG");
    ASSERT_NE(tag, nullptr);
    // Depth is 1 directly below the root, so the second of two parts sits at 2.
    EXPECT_EQ(tag->Depth, 2);
    EXPECT_EQ(tag->GetFullWord(), "MAIN_UI_WELFARECENTER|SIDEBAR_TAG");
}

TEST_F(Trie, AddingAnExistingPathMarksItsTail) {
    RedDotSystem::Trie trie(u'|');
    trie.AddWord("A|B");
    // The node for A already exists as the way to A|B. Adding A marks that node and makes no
    // second one, so the root keeps one child.
    trie.AddWord("A");
    EXPECT_TRUE(trie.ContainWord("A"));
    EXPECT_EQ(trie.RootNode()->ChildCount(), 1);
}

TEST_F(Trie, WordNodeStopsAtAStoredShorterWord) {
    RedDotSystem::Trie trie(u'|');
    trie.AddWord("A");
    // A has no child B, so the search settles for the stored word A instead of giving null.
    // Callers that need an exact match have to compare the word themselves.
    TrieNode* node = trie.GetWordNode("A|B");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->NodeValue, "A");
    // Here not even the first part is stored, so there is no shorter word to fall back on.
    EXPECT_EQ(trie.GetWordNode("C"), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("找不到单词:C的单词节点!"));
    EXPECT_EQ(trie.GetWordNode(""), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("无法获取空单词的单次节点!", engine::LogType::Error));
}

TEST_F(Trie, RemoveWord) {
    {  // a node with children only loses its tail mark
        RedDotSystem::Trie trie(u'|');
        trie.AddWord("A");
        trie.AddWord("A|B");
        EXPECT_TRUE(trie.RemoveWord("A"));
        EXPECT_FALSE(trie.ContainWord("A"));
        EXPECT_TRUE(trie.ContainWord("A|B"));
    }
    {  // a lone three-part word leaves the root bare
        RedDotSystem::Trie trie(u'|');
        trie.AddWord("A|B|C");
        EXPECT_TRUE(trie.RemoveWord("A|B|C"));
        EXPECT_EQ(trie.RootNode()->ChildCount(), 0);
    }
    {  // pruning stops at an ancestor that is a word
        RedDotSystem::Trie trie(u'|');
        trie.AddWord("A");
        trie.AddWord("A|B|C");
        EXPECT_TRUE(trie.RemoveWord("A|B|C"));
        EXPECT_TRUE(trie.ContainWord("A"));
        // No children left under A means that both B and C were pruned.
        EXPECT_EQ(trie.GetWordNode("A")->ChildCount(), 0);
    }
    {  // an unstored extension of a stored word finds and removes that word
        RedDotSystem::Trie trie(u'|');
        trie.AddWord("A");
        EXPECT_TRUE(trie.RemoveWord("A|X"));
        EXPECT_FALSE(trie.ContainWord("A"));
    }
    {
        RedDotSystem::Trie trie(u'|');
        trie.AddWord("A|B");
        engine::Debug::ClearCapture();
        EXPECT_FALSE(trie.RemoveWord(""));
        EXPECT_TRUE(engine::Debug::CaptureContains("不允许移除空单词!", engine::LogType::Error));
        // A is just the path to A|B. Without a tail mark it does not count as a word, so there is
        // nothing to remove.
        EXPECT_FALSE(trie.RemoveWord("A"));
        EXPECT_TRUE(
            engine::Debug::CaptureContains("找不到单词:A的节点信息，移除单词失败!", engine::LogType::Error));
    }
}

TEST_F(Trie, NodeRemovalRefusals) {
    RedDotSystem::Trie trie(u'|');
    trie.AddWord("A");
    TrieNode* root = trie.RootNode();
    EXPECT_FALSE(root->RemoveFromParent());
    EXPECT_TRUE(engine::Debug::CaptureContains("当前节点是根节点", engine::LogType::Error));
    EXPECT_FALSE(root->RemoveChildNode(nullptr));
    EXPECT_TRUE(engine::Debug::CaptureContains("无法移除空节点!", engine::LogType::Error));
    // Same word, different object: RemoveChildNode compares identity, so a node with an equal
    // value does not remove the real child.
    TrieNode stranger;
    stranger.NodeValue = "A";
    EXPECT_FALSE(root->RemoveChildNode(&stranger));
    EXPECT_TRUE(engine::Debug::CaptureContains("移除的子节点单词:A对象不是同一个,移除子节点失败!",
                                               engine::LogType::Error));
    // Removal by word needs no node pointer, so it succeeds where the stranger was refused.
    EXPECT_TRUE(root->RemoveChildNodeByWord("A"));
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(Trie, NodesGoBackToThePoolCleared) {
    // The trie draws from the singleton, so the counts have to be read there and not from a local
    // pool.
    RedDotSystem::ObjectPool& pool = RedDotSystem::ObjectPool::Singleton();
    {
        RedDotSystem::Trie trie(u'|');
        trie.AddWord("A|B");
        EXPECT_TRUE(trie.RemoveWord("A|B"));
        // The nodes of A and B are back, while the root is still in use by the trie.
        EXPECT_EQ(pool.Count(typeid(TrieNode)), 2u);
        trie.AddWord("C");  // reuses a pooled node
        EXPECT_EQ(pool.Count(typeid(TrieNode)), 1u);
        TrieNode* c = trie.GetWordNode("C");
        // The reused node must show nothing of its former place in A|B: parent, depth and children
        // have to be those of C.
        EXPECT_EQ(c->Parent, trie.RootNode());
        EXPECT_EQ(c->Depth, 1);
        EXPECT_EQ(c->ChildCount(), 0);
    }
    // One node was left in the pool and the end of the trie adds one, 1 + 1 = 2.
    EXPECT_EQ(pool.Count(typeid(TrieNode)), 2u);  // the root came back too
}

struct Probe : RedDotSystem::IRecycle {
    // Static, because the pool makes the objects itself. The counts are shared by all probes, so a
    // test zeroes them before it relies on them.
    static inline int creates = 0, disposes = 0;
    void OnCreate() override { ++creates; }
    void OnDispose() override { ++disposes; }
};

class ObjectPool : public RedDotTest {};

TEST_F(ObjectPool, PopPushAndClear) {
    RedDotSystem::ObjectPool pool;
    Probe::creates = Probe::disposes = 0;
    auto fresh = pool.pop<Probe>();  // empty pool: a new object
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Probe::creates, 1);
    // Kept from before the move, to tell later whether the pool hands out the same object.
    Probe* raw = fresh.get();
    pool.push(std::move(fresh));
    // OnDispose runs on the way into the pool; the object itself lives on and is handed out again
    // below.
    EXPECT_EQ(Probe::disposes, 1);
    EXPECT_TRUE(pool.HasEntry(typeid(Probe)));
    auto again = pool.pop<Probe>();
    EXPECT_EQ(again.get(), raw);                 // last in, first out
    EXPECT_FALSE(pool.HasEntry(typeid(Probe)));  // a stack run empty is dropped
    // The last probe was popped, so there is no stack left to clear and the answer is false.
    EXPECT_FALSE(pool.clear<Probe>());

    pool.initialize<Probe>(3);
    EXPECT_EQ(pool.Count(typeid(Probe)), 3u);
    // Zeroed after filling, so that just the disposals made by clear are counted.
    Probe::disposes = 0;
    EXPECT_TRUE(pool.clear(std::type_index(typeid(Probe)).hash_code()));
    EXPECT_EQ(Probe::disposes, 3);  // clearing disposes once more
    // The first clear dropped the stack, so the same hash now finds nothing.
    EXPECT_FALSE(pool.clear(std::type_index(typeid(Probe)).hash_code()));
    EXPECT_FALSE(pool.clear(12345));
}

TEST_F(ObjectPool, RunTimeTypesMustBeRecyclable) {
    RedDotSystem::ObjectPool pool;
    // A type passed at run time escapes the compile-time check on pop, so the pool refuses it with
    // null and an error.
    EXPECT_EQ(pool.popWithType(typeid(int)), nullptr);
    EXPECT_TRUE(
        engine::Debug::CaptureContains("不符合类型T:IRecycle要求，出对象池失败!", engine::LogType::Error));
    EXPECT_FALSE(pool.clearWithType(typeid(double)));
    EXPECT_TRUE(
        engine::Debug::CaptureContains("不符合类型T:IRecycle要求，清理对象池失败!", engine::LogType::Error));
    pool.initialize(typeid(float), 2);
    EXPECT_TRUE(engine::Debug::CaptureContains("不符合类型where T:IRecycle要求，初始化池对象失败!",
                                               engine::LogType::Error));
    // A type_info alone cannot build an object. The type has to be registered before the run-time
    // calls can create it.
    RedDotSystem::ObjectPool::RegisterType<Probe>();
    pool.initialize(typeid(Probe), 2);
    EXPECT_NE(pool.popWithType(typeid(Probe)), nullptr);
    // Two were made and one was popped, which leaves one.
    EXPECT_EQ(pool.Count(typeid(Probe)), 1u);
    pool.clearAll();
    EXPECT_FALSE(pool.HasEntry(typeid(Probe)));
}

}  // namespace

}  // namespace trie_test
