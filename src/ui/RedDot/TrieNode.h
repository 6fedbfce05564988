// One node of the red-dot name trie: a word part, its children in insertion order, and whether a
// whole word ends here. Nodes come from and go back to the package's pool.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/RedDot/IRecycle.h"

namespace RedDotSystem {

class Trie;

class TrieNode : public IRecycle {
public:
    using ChildMap = std::vector<std::pair<std::string, std::unique_ptr<TrieNode>>>;

    std::string NodeValue;
    TrieNode* Parent = nullptr;  ///< none for the root
    Trie* OwnerTree = nullptr;
    int Depth = 0;  ///< the root has 0
    bool IsTail = false;
    ChildMap ChildNodesMap;

    bool IsRoot() const { return Parent == nullptr; }
    int ChildCount() const { return static_cast<int>(ChildNodesMap.size()); }

    void OnCreate() override { Clear(); }
    void OnDispose() override { Clear(); }

    void Init(std::string value, TrieNode* parent, Trie* ownerTree, int depth, bool isTail);
    // An existing child is returned as it is.
    TrieNode* AddChildNode(const std::string& part, bool isTail);
    TrieNode* GetChildNode(const std::string& part);
    bool ContainWord(const std::string& part) const;
    // Only this very child object is removed; it goes back to the pool.
    bool RemoveChildNode(TrieNode* child);
    bool RemoveChildNodeByWord(const std::string& part);
    // Gives this node back to the pool: do not use it afterwards.
    bool RemoveFromParent();
    std::string GetFullWord() const;

private:
    void Clear();
    ChildMap::iterator Find(const std::string& part);
};

}  // namespace RedDotSystem
