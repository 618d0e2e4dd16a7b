/*
 * Ties animation and media component types to the name strings they are registered under in the
 * component registry.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterAnimComponents() {
    // The name is written apart from the type argument, so renaming a class leaves its registered
    // name as it was.
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    ComponentRegistry::Register<VideoPlayer>("VideoPlayer");
}

}  // namespace Engine
