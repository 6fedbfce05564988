/*
 * Fixes a request's id and points on first asking; later calls ignore the new figure and return
 * the stored points.
 */
#include "cards/DrawRequest.h"

#include "net/RequestId.h"

int DrawRequest::PointsToAsk(int computed) {
    if (pointsId.empty()) {
        pointsId = RequestId::New();
        points = computed;
    }
    return points;
}
