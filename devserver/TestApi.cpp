/*
 * Turns an integration test's calls into work on the shared TestScript, and shows a request back
 * as the handler received it. Script, Clock and Hits reach that object through
 * ctx.settings.testScript without a null check, so it must be set before they run.
 */
#include "devserver/TestApi.h"

#include "devserver/TestScript.h"

namespace devserver {

ApiReply TestApi::Script(ApiContext& ctx) {
    std::string error;
    if (!ctx.settings.testScript->Queue(ctx.request.data, error))
        return ApiReply::Fail(Code::MalformedBody, error);
    return {Code::Success, "", nullptr};
}

ApiReply TestApi::Clock(ApiContext& ctx) {
    const nlohmann::ordered_json& data = ctx.request.data;
    // Data that is no object yields end() just as a missing key does, so the one test below
    // refuses both; 1.5 and "60" are refused as well.
    auto it = data.is_object() ? data.find("advanceSeconds") : data.end();
    if (it == data.end() || !it->is_number_integer())
        return ApiReply::Fail(Code::MalformedBody, "advanceSeconds: an integer is needed");
    // The sum after the move: from 0, calls with 60 and then -20 answer 60 and 40.
    const std::int64_t offset = ctx.settings.testScript->AdvanceClock(it->get<std::int64_t>());
    return {Code::Success, "", {{"offsetSeconds", offset}}};
}

ApiReply TestApi::Hits(ApiContext& ctx) {
    return {Code::Success, "", ctx.settings.testScript->Hits()};
}

ApiReply TestApi::Echo(ApiContext& ctx) {
    const ApiRequest& req = ctx.request;
    // Starts as an object so that a request without headers answers {} instead of null.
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
