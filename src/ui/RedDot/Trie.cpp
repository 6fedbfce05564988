/*
 * Stores separator-delimited words as paths of pooled nodes, with IsTail marking where a word
 * ends. Adding and looking up first split the word into the shared mWordList and then walk down
 * from the root one part at a time. Removal unmarks or unlinks nodes, and listing and printing
 * walk the tree recursively. Because the scratch list is shared, even a lookup changes the object.
 */
#include "ui/RedDot/Trie.h"

#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"
#include "ui/RedDot/ObjectPool.h"

namespace RedDotSystem {

Trie::Trie(char16_t separator) : Separator(separator) {
    // The null parent is what makes this node the root; its "Root" text is a label and never
    // becomes part of a listed word.
    root_ = ObjectPool::Singleton().pop<TrieNode>();
    root_->Init("Root", nullptr, this, 0, false);
}

Trie::~Trie() {
    if (root_) ObjectPool::Singleton().push(std::move(root_));
}

// Encodes the separator as UTF-8, since words are byte strings: '|' (0x7C) stays one byte, while
// 0x4E2D becomes the three bytes E4 B8 AD.
std::string Trie::SeparatorText() const {
    std::string out;
    const char16_t c = Separator;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Replaces mWordList, so a walk over the list must be finished before the next call. "A||B" gives
// "A", "", "B", and an empty word gives one empty part.
void Trie::Split(const std::string& word) {
    mWordList.clear();
    const std::string sep = SeparatorText();
    size_t start = 0;
    for (;;) {
        size_t at = word.find(sep, start);
        if (at == std::string::npos) {
            mWordList.push_back(word.substr(start));
            return;
        }
        mWordList.push_back(word.substr(start, at - start));
        // Steps by the encoded length, which can be more than one byte.
        start = at + sep.size();
    }
}

void Trie::AddWord(const std::string& word) {
    Split(word);
    TrieNode* node = root_.get();
    const size_t n = mWordList.size();
    for (size_t i = 0; i < n; ++i) {
        const std::string& part = mWordList[i];
        if (node->ContainWord(part)) {
            node = node->GetChildNode(part);
            // The path was already there as part of a longer word; marking its last node is enough
            // to add the shorter one.
            if (i == n - 1 && !node->IsTail) node->IsTail = true;
        } else {
            // Only the last part is created as a word end. After "A|B" alone, StartWith("A") is
            // true but ContainWord("A") is false.
            node = node->AddChildNode(part, i == n - 1);
        }
    }
}

TrieNode* Trie::GetWordNode(const std::string& word) {
    if (word.empty()) {
        engine::Debug::LogError("无法获取空单词的单次节点!");
        return nullptr;
    }
    Split(word);
    TrieNode* node = root_.get();
    for (const std::string& part : mWordList) {
        TrieNode* child = node->GetChildNode(part);
        if (!child) {
            // With only "A" stored, asking for "A|B" returns the node of "A". A caller that needs
            // an exact match has to use ContainWord.
            if (node->IsTail) return node;
            engine::Debug::Log("找不到单词:" + word + "的单词节点!");
            return nullptr;
        }
        node = child;
    }
    if (node->IsTail) return node;
    engine::Debug::Log("找不到单词:" + word + "的单词节点!");
    return nullptr;
}

bool Trie::RemoveWord(const std::string& word) {
    if (word.empty()) {
        engine::Debug::LogError("不允许移除空单词!");
        return false;
    }
    TrieNode* node = GetWordNode(word);
    if (!node) {
        engine::Debug::LogError("找不到单词:" + word + "的节点信息，移除单词失败!");
        return false;
    }
    if (node->IsRoot()) {
        engine::Debug::LogError("不允许删除根节点!");
        return false;
    }
    if (!node->IsTail) {
        engine::Debug::LogError("单词:" + word + "的节点不是单词节点，移除单词失败!");
        return false;
    }
    // Longer words still run through this node, so it only loses its mark and stays in place.
    if (node->ChildCount() > 0) {
        node->IsTail = false;
        return true;
    }
    // The pool clears a node, so each parent is read before its child goes back.
    TrieNode* parent = node->Parent;
    node->RemoveFromParent();
    // Prunes ancestors that served only the removed word. With "A" and "A|B|C" stored, removing
    // "A|B|C" takes out C, then B, and stops at A because it ends a word itself.
    while (parent && !parent->IsRoot() && parent->ChildCount() == 0 && !parent->IsTail) {
        TrieNode* up = parent->Parent;
        parent->RemoveFromParent();
        parent = up;
    }
    return true;
}

TrieNode* Trie::FindNode(const std::string& word) {
    if (word.empty()) return nullptr;
    Split(word);
    TrieNode* node = root_.get();
    for (const std::string& part : mWordList) {
        // Checked first because GetChildNode logs a miss, and a plain query should stay silent.
        if (!node->ContainWord(part)) return nullptr;
        node = node->GetChildNode(part);
    }
    return node;
}

bool Trie::StartWith(const std::string& word) {
    return FindNode(word) != nullptr;
}

bool Trie::ContainWord(const std::string& word) {
    TrieNode* node = FindNode(word);
    return node && node->IsTail;
}

void Trie::CollectWords(const TrieNode& node, const std::string& prefix,
                        std::vector<std::string>& out) const {
    for (const auto& [part, child] : node.ChildNodesMap) {
        // Parts directly below the root start a word, so they get no separator in front.
        std::string word = node.IsRoot() ? part : prefix + SeparatorText() + part;
        if (child->IsTail) out.push_back(word);
        CollectWords(*child, word, out);
    }
}

std::vector<std::string> Trie::GetWordList() const {
    std::vector<std::string> out;
    CollectWords(*root_, "", out);
    return out;
}

void Trie::PrintNode(const TrieNode& node, int depth, std::string& out) const {
    int position = 1;
    // Writes all children of one node on a single line, such as "A(1-1)B(1-2)", where the numbers
    // are the level and the position among siblings. A leaf adds just a line break.
    for (const auto& [part, child] : node.ChildNodesMap)
        out += engine::NetFormat::Format("{0}({1}-{2})", part, depth, position++);
    out += "\n";
    for (const auto& [part, child] : node.ChildNodesMap) PrintNode(*child, depth + 1, out);
}

void Trie::PrintTreeNodes() const {
    std::string out;
    PrintNode(*root_, 1, out);
    engine::Debug::Log(out);
}

}  // namespace RedDotSystem
