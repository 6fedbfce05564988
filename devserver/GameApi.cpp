#include "devserver/GameApi.h"

namespace devserver {

ApiReply GameApi::GetTimeStamp(ApiContext& ctx) {
    return {Code::Success, "", {{"timeStamp", ctx.now}, {"timeZone", "Asia/Shanghai"}}};
}

}  // namespace devserver
