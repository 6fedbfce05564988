// Base of every save record. A record lists its fields with ENGINE_FIELDS_BASE(SaveJsonData, …),
// names its file by GetFileName, builds its first-start content in GetDefault, and gets its JSON
// text forms from SAVE_JSON_DATA_IMPL(Class) in its .cpp. Members of the stored text that the
// class does not declare are kept and written back after its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Reflect.h"

class SaveJsonData {
public:
    virtual ~SaveJsonData() = default;

    virtual std::string GetFileName() const { return ""; }
    // A new object of the record's class with its first-start content; null from the base.
    virtual std::shared_ptr<SaveJsonData> GetDefault() const { return nullptr; }
    virtual void OnFirstLoad() {}
    virtual void OnLoadAllData() {}

    // The record's JSON text (non-ASCII as \uXXXX) and reading one into this object; every
    // record class gets both from SAVE_JSON_DATA_DECL and SAVE_JSON_DATA_IMPL.
    virtual engine::JsonResult ToJsonText(std::string& out) const = 0;
    virtual engine::JsonResult FromJsonText(std::string_view text) = 0;

    bool isFirstLoad() const { return isFirstLoad_; }
    void isFirstLoad(bool v) { isFirstLoad_ = v; }
    void SetDirty() { isDirty_ = true; }
    void ResetDirty() { isDirty_ = false; }
    bool IsDitty() const { return isDirty_; }

    // "GetFileName" is written for the stored form and ignored on reading.
    template <class V>
    void VisitFields(V&& v) {
        std::string fileName = GetFileName();
        v("GetFileName", fileName);
        v("isFirstLoad", isFirstLoad_);
    }
    template <class V>
    void VisitFields(V&& v) const {
        const std::string fileName = GetFileName();
        v("GetFileName", fileName);
        v("isFirstLoad", isFirstLoad_);
    }

    ENGINE_JSON_KEEP_UNKNOWN

private:
    bool isFirstLoad_ = false;
    bool isDirty_ = false;
};

// In the record's .cpp (it includes the JSON templates there, not in every header).
#define SAVE_JSON_DATA_IMPL(Class)                                                \
    engine::JsonResult Class::ToJsonText(std::string& out) const {                \
        return engine::ToJson(*this, out, engine::JsonWriteOptions{false, true}); \
    }                                                                             \
    engine::JsonResult Class::FromJsonText(std::string_view text) {               \
        return engine::FromJson(text, *this);                                     \
    }

// In the record's class body.
#define SAVE_JSON_DATA_DECL                                         \
    engine::JsonResult ToJsonText(std::string& out) const override; \
    engine::JsonResult FromJsonText(std::string_view text) override;
