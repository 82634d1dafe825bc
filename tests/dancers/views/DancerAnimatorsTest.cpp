/*
 * Checks that animator controllers looked up by resource path, by sex and by dance type agree, and
 * that a failed lookup logs an error and falls back to the RockNRoll controller.
 */
#include "dancers/views/DancerAnimators.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "foundation/application/ApplicationConstants.h"

#include <gtest/gtest.h>

namespace {

using Marivel::DanceType;
using Marivel::Sexes;
using Marivel::Application::ApplicationConstants;
using Marivel::Dancers::DancerAnimators;

TEST(DancerAnimators, EachSexPathNamesABuiltInRockNRollController) {
  engine::Debug::SetEnabled(true);
  for (const Sexes sex : {Sexes::Female, Sexes::Male}) {
    SCOPED_TRACE(Common::EnumName(sex));
    const auto path = ApplicationConstants::SexesToAnimatorControllerPaths.find(sex);
    // Must be fatal, since path is dereferenced below.
    ASSERT_NE(path, ApplicationConstants::SexesToAnimatorControllerPaths.end());
    // Created inside the loop so that the error count starts at zero for each sex.
    engine::LogCapture log;
    const auto controller = DancerAnimators::FromResources(path->second);
    EXPECT_EQ(controller, DancerAnimators::ForDanceType(DanceType::RockNRoll));
    EXPECT_EQ(DancerAnimators::ForSex(sex), controller);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "the path is a real built-in controller";
  }
}

TEST(DancerAnimators, AnUnknownPathOrSexIsLoggedAndStillDances) {
  engine::Debug::SetEnabled(true);
  // Fetched before the capture starts, so the count below covers just the three failing lookups,
  // one error apiece.
  const auto fallback = DancerAnimators::ForDanceType(DanceType::RockNRoll);
  engine::LogCapture log;
  EXPECT_EQ(DancerAnimators::FromResources("Avatars/Robot/RockNRoll"), fallback);
  EXPECT_EQ(DancerAnimators::FromResources(""), fallback);
  EXPECT_EQ(DancerAnimators::ForSex(Sexes::None), fallback);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  // The fallback has to be usable, with an Idle state to play, and not merely non-null.
  ASSERT_NE(fallback->FindState("Idle"), nullptr);
}

} // namespace
