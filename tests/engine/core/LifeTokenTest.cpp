/*
 * A watch turns dead when its token is invalidated or destroyed, while one taken after an
 * invalidation starts alive again.
 */
#include "engine/core/LifeToken.h"

#include <gtest/gtest.h>

TEST(LifeToken, WatchersSeeTheOwnerGone) {
  engine::LifeToken::Watch watch;
  {
    engine::LifeToken token;
    watch = token.Watcher();
    EXPECT_TRUE(watch.Alive());
    token.Invalidate();
    EXPECT_FALSE(watch.Alive());
    watch = token.Watcher();
    EXPECT_TRUE(watch.Alive());
  }
  EXPECT_FALSE(watch.Alive());
}
