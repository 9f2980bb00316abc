#pragma once

#include "model/DemoOrgan.h"
#include "model/OrganModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvane::test
{
// A model holding the demo organ, for the rules of the voicing pages.
struct DemoModel : ::testing::Test
{
    DemoModel() { buildDemoOrgan(*model); }

    std::array<std::uint8_t, stopParamCount>& params(int stop)
    {
        return model->stops[static_cast<size_t>(stop)].params;
    }
    void setVoiceType(int stop, int type)
    {
        model->stops[static_cast<size_t>(stop)].voices[0].voiceType = static_cast<std::uint8_t>(type);
    }

    std::unique_ptr<OrganModel> model = std::make_unique<OrganModel>();
};
} // namespace orvane::test
