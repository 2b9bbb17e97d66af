// SDL's audio for the page calls these runtime helpers by name; linking the page's no-op below
// brings them in.
mergeInto(LibraryManager.library, {
  qs_page_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  qs_page_helpers: function () {},

  // The canvas has as many pixels per point as this says (SDL asks it). Past two, a phone's
  // third costs every frame 2.25 times the pixels to make, upload and, where the browser
  // composites in software, read back, for edges the eye hardly tells at a phone's distance.
  emscripten_get_device_pixel_ratio: function () {
    return Math.min(devicePixelRatio || 1, 2);
  },
});
