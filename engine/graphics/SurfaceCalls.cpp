// The surface calls of the graphics interface.
#include <memory>
#include <new>

#include "engine/LogFile.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/GraphicsPools.h"
#include "engine/graphics/Surface.h"

SurfaceHandle CreateSurface(platform::WindowHandle window, int32_t width, int32_t height) {
  // The unique_ptr owns the surface until the pool has accepted it, so the early returns free it.
  std::unique_ptr<ISurface> surface(new (std::nothrow) ISurface);
  if (!surface) {
    WriteLog(kLogToFile, "Can't create surface.");
    return 0;
  }
  if (!surface->Startup(window, width, height)) {
    WriteLog(kLogToFile, "Can't startup surface.");
    return 0;
  }
  const int64_t handle = GetGraphicsPools().surfaces.Add(surface.get());
  if (handle < 0) {
    // The destructor does not call DestroyXFont for the default font, so Shutdown has to run
    // first. A failed Startup needs no such call, having cleaned up itself.
    surface->Shutdown();
    return 0;
  }
  surface.release();
  return static_cast<SurfaceHandle>(handle);
}

int DestroySurface(SurfaceHandle handle) {
  ISurface* surface = GetSurface(handle);
  // The handle leaves the pool before the surface is torn down, and the pointer was fetched while
  // the handle still resolved.
  if (!surface || !GetGraphicsPools().surfaces.Remove(handle)) return 0;
  surface->Shutdown();
  delete surface;
  return 1;
}

ISurface* GetSurface(SurfaceHandle handle) { return GetGraphicsPools().surfaces.Get(handle); }
