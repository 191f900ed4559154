#pragma once

#include <string>

#include "homework/QJ_HWBaseLayer.h"

namespace zorbi {

/// Introduces a section with a title, a picture and a clip, and then goes on by itself. It is no question.
class QJSC_LeadLayer final : public QJ_HWBaseLayer {
public:
    static Ref<QJSC_LeadLayer> createLayer(const ValueMap& question, float delay);

private:
    void initView(const ValueMap& question) override;
    void beginQuestion() override;

    std::string clip_;
};

}  // namespace zorbi
