/*
 * Sets up a camera that draws on request into its own render target: Init makes the target and
 * finds the camera, and TakePicture then draws one frame.
 */
#include "makeover/pictures/HeroRTCamera.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "makeover/pictures/HeroPictureTextureUtil.h"

namespace DrelkGame {

void HeroRTCamera::Awake() {
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void HeroRTCamera::Init(int size) {
    mSize = HeroPictureTextureUtil::GetScreenAspectSize(size);
    mRenderTexture = std::make_shared<Engine::RenderTexture>(mSize.first, mSize.second);
    mRenderTexture->SetName("HeroRT_" + std::to_string(mSize.first) + "x" + std::to_string(mSize.second));
    mCamera = GetComponent<Engine::Camera>();
    if (!mCamera) {
        Engine::Log::Error("HeroRTCamera: the picture camera's object has no camera");
        return;
    }
    // Off by default, so it does not draw with the regular frame; TakePicture turns it on just
    // around its own Render call.
    mCamera->SetEnabled(false);
    mCamera->SetTargetTexture(mRenderTexture);
}

void HeroRTCamera::TakePicture() {
    if (!mCamera || !mRenderTexture) return;
    mCamera->SetEnabled(true);
    mCamera->Render();
    mCamera->SetEnabled(false);
}

}  // namespace DrelkGame
