// A light of the scene; the renderers draw no lighting, so only its shadow setting is kept.
#pragma once

#include "engine/core/MonoBehaviour.h"

namespace engine {

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
public:
    static constexpr const char* kTypeName = "engine.Light";

    LightShadows shadows() const { return shadows_; }
    void shadows(LightShadows s) { shadows_ = s; }

    template <class V>
    void VisitFields(V&& v) {
        Behaviour::VisitFields(v);
        v("shadows", shadows_);
    }
    template <class V>
    void VisitFields(V&& v) const {
        Behaviour::VisitFields(v);
        v("shadows", shadows_);
    }
    std::unique_ptr<Component> NewSameType() const override { return std::make_unique<Light>(); }
    void CopyFieldsFrom(const Component& src, CloneMap& map) override {
        detail::CopyFields(*this, static_cast<const Light&>(src), map);
    }

private:
    LightShadows shadows_ = LightShadows::Soft;
};

}  // namespace engine
