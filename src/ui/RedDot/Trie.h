// A word tree over texts split at a separator character (empty parts included); the red-dot
// model keeps one over its names. Its root and nodes come from the package's pool.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/RedDot/TrieNode.h"

namespace RedDotSystem {

class Trie {
public:
    explicit Trie(char16_t separator);
    ~Trie();
    Trie(const Trie&) = delete;
    Trie& operator=(const Trie&) = delete;

    char16_t Separator;
    int WorldCount = 0;  ///< never changed
    int TrieDeepth = 0;  ///< never changed

    TrieNode* RootNode() const { return root_.get(); }
    std::string SeparatorText() const;

    void AddWord(const std::string& word);
    bool RemoveWord(const std::string& word);
    // The node of the word; a walk that runs out of children stops at a word ending there.
    TrieNode* GetWordNode(const std::string& word);
    // Whether the whole path exists, whether or not it ends a word.
    bool StartWith(const std::string& word);
    bool ContainWord(const std::string& word);
    // Every word, parents before the words below them, children in insertion order.
    std::vector<std::string> GetWordList() const;
    void PrintTreeNodes() const;

private:
    void Split(const std::string& word);
    // The node at the end of the word's path, or null when the path breaks off (or the word is empty).
    TrieNode* FindNode(const std::string& word);
    void CollectWords(const TrieNode& node, const std::string& prefix, std::vector<std::string>& out) const;
    void PrintNode(const TrieNode& node, int depth, std::string& out) const;

    std::unique_ptr<TrieNode> root_;
    std::vector<std::string> mWordList;  ///< scratch list of the word in hand
};

}  // namespace RedDotSystem
