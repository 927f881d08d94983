#include <gtest/gtest.h>

#include "minigames/common/Photo.h"

namespace {

TEST(TakePhoto, WithNothingDrawnAPhotoIsAMadeUpPrintOfTheTargetsSizeTakenWhenAsked) {
    Application application;
    Camera& camera = World::Current().Root().AddChild("Capture").Add<Camera>();
    camera.mask = LayerMask::All();
    // The target is read when the photo is taken, not when the camera was made.
    camera.target = Texture::Target({64, 48});
    const TexturePtr photo = TakePhoto(camera, LayerMask{Layer::Default});
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->GetSize(), (Texture::Size{64, 48}));
    EXPECT_FALSE(photo->IsTarget());
    EXPECT_NE(photo->At(5, 5).ToColor(), photo->At(5, 40).ToColor());  // A picture, not a blank.
    EXPECT_EQ(camera.mask.Bits(), LayerMask::All().Bits());

    Camera& bare = World::Current().Root().AddChild("Bare").Add<Camera>();
    EXPECT_EQ(TakePhoto(bare, LayerMask::All(), {32, 32})->GetSize(), (Texture::Size{32, 32}));
}

}  // namespace
