#pragma once
// Gives the framework builder the factories of the components that load and fetch things: config,
// data tables, downloads, localization, resources, scenes, settings, sound and web requests. Call
// once before FrameworkBuilder::Build (FrameworkBuilder::ResetFactories undoes it).
namespace Framework {

void InstallLoaderComponents();

}  // namespace Framework
