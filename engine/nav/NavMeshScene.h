// The navigation of one runtime (a runtime module): the surface in use, the agents and obstacles
// in creation order, and the update that runs each frame after the routines, before LateUpdate:
// carving, checking paths against what changed, searching (within a budget of cells a frame)
// and moving the agents.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavGrid.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

class NavMeshScene {
public:
    // Cells the searches of one frame may expand, together.
    static constexpr int kSearchBudget = 900;
    // Cells one search may expand, over all its frames, at first and at most.
    static constexpr int kSearchCells = 2000;
    static constexpr int kSearchCellsMost = 64000;

    static NavMeshScene& Get();
    static NavMeshScene* Find();

    NavMeshScene();
    ~NavMeshScene();
    NavMeshScene(const NavMeshScene&) = delete;
    NavMeshScene& operator=(const NavMeshScene&) = delete;

    void Add(NavMeshSurface* s);
    void Remove(NavMeshSurface* s);
    void Add(NavMeshAgent* a);
    void Remove(NavMeshAgent* a);
    void Add(NavMeshObstacle* o);
    void Remove(NavMeshObstacle* o);
    // Takes the room of the obstacle's footprint ahead of its first carve.
    void Prepare(NavMeshObstacle* o);
    // A surface was gridded again: every obstacle carves it anew.
    void Regridded(NavMeshSurface* s);

    NavGrid* grid();
    // A new destination for an agent: a straight path when the way is clear, else the way it has
    // while the goal cell holds, else a search. `replan` searches again whatever the goal.
    bool Request(NavMeshAgent* a, bool replan = false);
    void Forget(NavMeshAgent* a);
    // Whether the agent's way still serves its destination as asked: a search under way, a
    // whole path whose goal cell is still open, or a partial one within its retry time.
    bool Holds(const NavMeshAgent* a);

    void Update();

private:
    void Carve();
    void CheckPaths();
    void Search();
    void Move(float dt);
    // Gives the agent the way of search `s` from its cell `first` on.
    void Finish(NavMeshAgent* a, const NavGrid::Search& s, size_t first = 0);
    // Gives the way of search `s` to waiting agents with its goal that can join it; answers the
    // budget used.
    int Share(NavGrid& g, const NavGrid::Search& s);
    bool AtPartialEnd(const NavMeshAgent* a, Vector3 at) const;
    // The cells the obstacle closes, into `cells` (which keeps its room).
    void Footprint(const NavMeshObstacle* o, std::vector<int>& cells) const;

    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshAgent*> agents_;  ///< creation order; null where one was freed
    std::vector<NavMeshObstacle*> obstacles_;
    // Agents waiting for a search, with their request, from queueHead_ on (a list that keeps its
    // room, where a double-ended queue would allocate as it goes).
    std::vector<std::pair<NavMeshAgent*, uint32_t>> queue_;
    size_t queueHead_ = 0;
    NavMeshAgent* searching_ = nullptr;
    uint32_t searchingRequest_ = 0;
    NavGrid::Search search_;
    int searchingGoal_ = -1;  ///< the goal cell asked for, before the search aimed elsewhere
    uint64_t version_ = 1;    ///< bumped by every change of the cells
    uint64_t checked_ = 1;    ///< the version the paths were last checked against
    double clock_ = 0;        ///< seconds the agents have moved
    int hook_ = 0;
    // Scratch of the move: per agent, and a grid of agents for neighbours.
    struct Plan {
        NavMeshAgent* agent;
        Vector3 from, to, dir;
        float radius;
        double pace;
        bool moving;
    };
    std::vector<Plan> plans_;
    struct Near {
        float x, z, radius;
        uint32_t plan;
    };
    std::vector<Near> near_;  ///< the agents in bucket order
    std::vector<uint32_t> bucketStart_, bucketFill_, bucketOfPlan_;
    std::vector<char> steered_;
};

}  // namespace engine
