/*
 * Feeds hand-made spectra to the line equalizers and reads the resulting end points back from the
 * line renderers. Line i follows band i: its height is the band times 20, but at least 0.5. The
 * dynamic equalizer creates its lines from a template along a segment, while the static one drives
 * lines it is given. Spectra are passed straight to ApplySpectrum, so no audio is needed; only the
 * last case goes through the sampler.
 */
#include "hud/equalizers/DynamicLineEqualizer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "hud/equalizers/AudioSpectrumSampler.h"
#include "hud/equalizers/StaticLineEqualizer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers;

class LineEqualizerTest : public testing::Test {
protected:
  // The public fields and the template are set before the tick, because the lines are already
  // expected to exist when this returns. Height factor and floor are left at the component's
  // defaults.
  DynamicLineEqualizer* MakeDynamic(int lines) {
    engine::GameObject* root = engine::GameObject::Create("Equalizer");
    auto* line = engine::GameObject::Create("Template", root)->AddComponent<engine::LineRenderer>();
    auto* equalizer = root->AddComponent<DynamicLineEqualizer>();
    equalizer->pointsAmount = lines;
    equalizer->firstPointPosition = {0.0f, 0.0f, 0.0f};
    equalizer->secondPointPosition = {40.0f, 0.0f, 0.0f};
    equalizer->SetLineTemplate(line);
    engine::Engine::Tick(0.02f);
    return equalizer;
  }
};

TEST_F(LineEqualizerTest, FortyLinesStandAlongTheSegmentAndGrowWithTheirBand) {
  DynamicLineEqualizer* equalizer = MakeDynamic(40);
  ASSERT_EQ(equalizer->Lines().size(), 40u);
  std::vector<float> spectrum(1024, 0.0f);
  spectrum[1] = 0.1f;
  spectrum[2] = 0.02f;
  equalizer->ApplySpectrum(spectrum.data(), 1024);
  for (int i : {0, 1, 2, 39}) {
    SCOPED_TRACE(i);
    const engine::LineRenderer* line = equalizer->Lines()[static_cast<std::size_t>(i)].Get();
    EXPECT_FLOAT_EQ(line->GetPosition(0).x, static_cast<float>(i));
    EXPECT_FLOAT_EQ(line->GetPosition(0).y, 0.0f);
    // Silence gives the shortest line; 0.1 × 20 = 2; 0.02 × 20 is under the floor.
    EXPECT_FLOAT_EQ(line->GetPosition(1).y, i == 1 ? 2.0f : 0.5f);
  }
  // In this mode the height is split evenly around the base: 0.15 × 20 = 3 gives -1.5 and 1.5.
  equalizer->bidirectional = true;
  spectrum[1] = 0.15f;
  equalizer->ApplySpectrum(spectrum.data(), 1024);
  EXPECT_FLOAT_EQ(equalizer->Lines()[1].Get()->GetPosition(0).y, -1.5f);
  EXPECT_FLOAT_EQ(equalizer->Lines()[1].Get()->GetPosition(1).y, 1.5f);
}

TEST_F(LineEqualizerTest, MoreLinesThanBandsNeverReadPastTheSpectrum) {
  // The request for 2000 lines is cut to 1024, one for each band, so the last line reads band 1023
  // and gets 0.05 × 20 = 1.
  DynamicLineEqualizer* equalizer = MakeDynamic(2000);
  EXPECT_EQ(equalizer->Lines().size(), 1024u);
  std::vector<float> spectrum(1024, 0.05f);
  equalizer->ApplySpectrum(spectrum.data(), 1024);
  EXPECT_FLOAT_EQ(equalizer->Lines().back().Get()->GetPosition(1).y, 1.0f);
}

TEST_F(LineEqualizerTest, AStaticLineKeepsItsFirstPoint) {
  engine::GameObject* root = engine::GameObject::Create("Static");
  auto* line = engine::GameObject::Create("Line", root)->AddComponent<engine::LineRenderer>();
  line->SetPositionCount(2);
  // The first point is off the origin on purpose, so a reset to zero would show. The second point
  // ends at y = 2, which is 0.1 × 20 and does not add the first point's y of 1.
  line->SetPosition(0, {3.0f, 1.0f, 0.0f});
  auto* equalizer = root->AddComponent<StaticLineEqualizer>();
  equalizer->SetLines({line});
  engine::Engine::Tick(0.02f);
  std::vector<float> spectrum(1024, 0.1f);
  equalizer->ApplySpectrum(spectrum.data(), 1024);
  EXPECT_FLOAT_EQ(line->GetPosition(0).x, 3.0f);
  EXPECT_FLOAT_EQ(line->GetPosition(0).y, 1.0f);
  EXPECT_FLOAT_EQ(line->GetPosition(1).y, 2.0f);
}

TEST_F(LineEqualizerTest, TheSamplerKeepsSilenceAsZeros) {
  auto* sampler = engine::GameObject::Create("Sampler")->AddComponent<AudioSpectrumSampler>();
  engine::Engine::Tick(0.02f);
  // Samples() is static, so the result is read from the class and not from this sampler object.
  sampler->Sample();
  for (float band : AudioSpectrumSampler::Samples()) {
    ASSERT_EQ(band, 0.0f);
  }
}

} // namespace
