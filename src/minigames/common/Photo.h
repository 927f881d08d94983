#pragma once

#include "minigames/common/Game.h"

/// Takes a photo of what `camera` sees of the layers in `mask`: the camera draws once into its target, whose size the
/// photo has, and the picture is read back into one of its own. The camera keeps the layers it had. Where this launch
/// draws nothing, the photo is made up, a print of the same size, so that what follows it plays the same with no
/// screen. A camera with no target is given one of `size`.
TexturePtr TakePhoto(Camera& camera, LayerMask mask, Texture::Size size = {256, 256});
