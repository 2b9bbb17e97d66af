// SDL's audio for the page calls these runtime helpers by name; linking the page's no-op below
// brings them in.
mergeInto(LibraryManager.library, {
  qs_page_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  qs_page_helpers: function () {},
});
