#include "devserver/TestApi.h"

#include "devserver/TestScript.h"

namespace devserver {

ApiReply TestApi::Script(ApiContext& ctx) {
    std::string error;
    if (!ctx.settings.testScript->Queue(ctx.request.data, error))
        return ApiReply::Fail(Code::MalformedBody, error);
    return {Code::Success, "", nullptr};
}

ApiReply TestApi::Hits(ApiContext& ctx) {
    return {Code::Success, "", ctx.settings.testScript->Hits()};
}

ApiReply TestApi::Echo(ApiContext& ctx) {
    const ApiRequest& req = ctx.request;
    nlohmann::ordered_json headers = nlohmann::ordered_json::object();
    for (const auto& [name, value] : req.headers) headers[name] = value;
    auto account = Router::AccountOf(ctx.db, req.authorization, ctx.now);
    return {Code::Success,
            "",
            {{"method", req.method},
             {"path", req.path},
             {"data", req.data},
             {"body", req.body},
             {"headers", std::move(headers)},
             {"account", account.value_or("")}}};
}

}  // namespace devserver
