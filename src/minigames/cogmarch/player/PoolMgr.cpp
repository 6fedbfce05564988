/*
 * Releases a node by logging and destroying it; the pool name is ignored and null is accepted.
 */
#include "minigames/cogmarch/player/PoolMgr.h"

#include "core/LogMgr.h"

namespace MiniGame::Cogmarch {

void PoolMgr::FreeNode(const std::string& /*poolName*/, engine::GameObject* node) {
    Fennick::LogMgr::LogNormal("对象池 释放节点");
    if (node) engine::Object::Destroy(node);
}

}  // namespace MiniGame::Cogmarch
