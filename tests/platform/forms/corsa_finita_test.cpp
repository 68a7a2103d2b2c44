#include "platform/forms/corsa_finita.h"
#include "support/sample_form.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using support::SampleForm;
using support::ScriptedHost;

class CorsaFinitaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto form = std::make_unique<SampleForm>(host);
    f = form.get();
    host.showForm(std::move(form));
  }
  ScriptedHost host;
  SampleForm* f = nullptr;
};

// A run already told that it cannot go on passes its handler's own traps and ends with the event
// that started it; the window stays usable.
TEST_F(CorsaFinitaTest, EndsTheRunPastItsTrapsAndTheWindowGoesOn) {
  int dopo = 0;
  int intrappolati = 0;
  f->CmdOk.onClick = [&] {
    try {
      throw platform::Corsa_Finita{};
    } catch (const std::exception&) {
      ++intrappolati;
    }
    ++dopo;
  };
  EXPECT_NO_THROW(f->CmdOk.click());
  EXPECT_EQ(intrappolati, 0);
  EXPECT_EQ(dopo, 0);
  EXPECT_FALSE(f->isDispatching());
  EXPECT_TRUE(host.messages().empty());

  f->CmdOk.onClick = [&] { ++dopo; };
  EXPECT_TRUE(f->CmdOk.click());
  EXPECT_EQ(dopo, 1);
}

// A handler called from another's run ends that run too, not only its own part.
TEST_F(CorsaFinitaTest, AHandlerCalledFromAnotherEndsTheWholeRun) {
  int dopo = 0;
  f->CmdExit.onClick = [] { throw platform::Corsa_Finita{}; };
  f->CmdOk.onClick = [&] {
    f->CmdExit.click();
    ++dopo;
  };
  EXPECT_NO_THROW(f->CmdOk.click());
  EXPECT_EQ(dopo, 0);
}

}  // namespace
