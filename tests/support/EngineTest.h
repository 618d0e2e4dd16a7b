#pragma once
// Fresh engine state on a manual clock for every test: the base of every fixture that runs frames.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        clock = std::make_shared<Engine::ManualClock>();
        Engine::SetCurrentClock(clock);
        Engine::Runtime::SetManualStep(1.0 / 45.0);
        Engine::Runtime::Reset();
    }
    void TearDown() override {
        Engine::Runtime::Reset();
        Engine::SetCurrentClock(nullptr);
    }
    void Frames(int n) { Engine::Runtime::RunFrames(n); }
    std::shared_ptr<Engine::ManualClock> clock;
};
