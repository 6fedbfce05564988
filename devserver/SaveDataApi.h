// The cloud save and the extra record, kept per account. A pull or upload names the account by
// "userId"; it must be an id of the caller's own account (the token decides), so no caller reads
// or replaces another account's save. Pulled texts are escaped once more, as the client expects.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class SaveDataApi {
public:
    // POST "savedata/pull_v2" {userId, updated}: {updated, gameArchiveStr}; gameArchiveStr is
    // empty when "updated" is the stored stamp; 701 when the account has no cloud save.
    static ApiReply Pull(ApiContext& ctx);
    // POST "savedata/upload_v2" {userId, level, saveData}: stores saveData (a JSON object text)
    // and answers its new stamp, milliseconds since 1970 as text.
    static ApiReply Upload(ApiContext& ctx);
    // POST "savedata/extra/pull" {userId}: the escaped extra record text; 701 when none.
    static ApiReply PullExtra(ApiContext& ctx);
    // POST "savedata/extra/upload" {userId, saveExtraData}.
    static ApiReply UploadExtra(ApiContext& ctx);
    // POST "player/unbind": cancels the caller's account, dropping its cloud save and extra record.
    static ApiReply Unbind(ApiContext& ctx);
};

}  // namespace devserver
