/*
 * Keeps the links between a node and its children. A parent owns its children through
 * ChildNodesMap, while Parent and OwnerTree are plain back pointers. New children are taken from
 * the pool and set up by Init, and removed ones are detached and handed back, so a raw node
 * pointer is good only while the node stays in its tree.
 */
#include "ui/RedDot/TrieNode.h"

#include "engine/base/Debug.h"
#include "ui/RedDot/ObjectPool.h"
#include "ui/RedDot/Trie.h"

namespace RedDotSystem {

void TrieNode::Clear() {
    NodeValue.clear();
    Parent = nullptr;
    OwnerTree = nullptr;
    Depth = 0;
    IsTail = false;
    // Destroys any children still held, with everything below them; they do not go back to the
    // pool from here.
    ChildNodesMap.clear();
}

void TrieNode::Init(std::string value, TrieNode* parent, Trie* ownerTree, int depth, bool isTail) {
    NodeValue = std::move(value);
    Parent = parent;
    OwnerTree = ownerTree;
    Depth = depth;
    IsTail = isTail;
}

TrieNode::ChildMap::iterator TrieNode::Find(const std::string& part) {
    for (auto it = ChildNodesMap.begin(); it != ChildNodesMap.end(); ++it)
        if (it->first == part) return it;
    return ChildNodesMap.end();
}

TrieNode* TrieNode::AddChildNode(const std::string& part, bool isTail) {
    auto it = Find(part);
    if (it != ChildNodesMap.end()) {
        engine::Debug::Log("节点字符串:" + NodeValue + "已存在字符串:" + part + "的子节点,不重复添加子节点!");
        // The isTail argument is ignored here, so a caller that wants an existing node to end a
        // word must set the mark itself, as Trie::AddWord does.
        return it->second.get();
    }
    std::unique_ptr<TrieNode> node = ObjectPool::Singleton().pop<TrieNode>();
    node->Init(part, this, OwnerTree, Depth + 1, isTail);
    TrieNode* raw = node.get();
    // The map key and NodeValue hold the same part; RemoveChildNode relies on that to find a child
    // by its NodeValue.
    ChildNodesMap.emplace_back(part, std::move(node));
    return raw;
}

TrieNode* TrieNode::GetChildNode(const std::string& part) {
    auto it = Find(part);
    if (it == ChildNodesMap.end()) {
        engine::Debug::Log("节点字符串:" + NodeValue + "找不到子节点字符串:" + part + ",获取子节点失败!");
        return nullptr;
    }
    return it->second.get();
}

bool TrieNode::ContainWord(const std::string& part) const {
    for (const auto& [key, child] : ChildNodesMap)
        if (key == part) return true;
    return false;
}

bool TrieNode::RemoveChildNode(TrieNode* child) {
    if (!child) {
        engine::Debug::LogError("无法移除空节点!");
        return false;
    }
    auto it = Find(child->NodeValue);
    // A node of another parent can carry the same part, so the pointer is compared as well as the
    // text.
    if (it == ChildNodesMap.end() || it->second.get() != child) {
        engine::Debug::LogError("移除的子节点单词:" + child->NodeValue + "对象不是同一个,移除子节点失败!");
        return false;
    }
    // Ownership is taken out before the erase, which would otherwise destroy the node instead of
    // letting the pool have it.
    std::unique_ptr<TrieNode> owned = std::move(it->second);
    ChildNodesMap.erase(it);
    ObjectPool::Singleton().push(std::move(owned));
    return true;
}

bool TrieNode::RemoveChildNodeByWord(const std::string& part) {
    return RemoveChildNode(GetChildNode(part));
}

bool TrieNode::RemoveFromParent() {
    if (IsRoot()) {
        engine::Debug::LogError("当前节点是根节点，不允许从父节点移除，从父节点移除当前节点失败!");
        return false;
    }
    return Parent->RemoveChildNode(this);
}

std::string TrieNode::GetFullWord() const {
    std::string word = NodeValue;
    const std::string sep = OwnerTree ? OwnerTree->SeparatorText() : std::string("|");
    // Puts parents in front while climbing and stops below the root: DAY_1_TAG under
    // MAIN_UI_FIRSTCHARGE gives "MAIN_UI_FIRSTCHARGE|DAY_1_TAG" when the separator is '|'.
    for (const TrieNode* up = Parent; up && !up->IsRoot(); up = up->Parent) word = up->NodeValue + sep + word;
    return word;
}

}  // namespace RedDotSystem
