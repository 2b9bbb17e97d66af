// quarvel-validate: loads the whole library, checks it against what the code addresses and
// decodes every picture, font and sound it ships.
#include <iostream>
#include <string>

#include "game/content_requirements.hpp"
#include "platform/sdl/content_decoding.hpp"
#include "runtime/library.hpp"

int main(int argc, char** argv) {
  std::string assets = QS_DEFAULT_ASSETS;
  if (argc == 3 && std::string(argv[1]) == "--assets") assets = argv[2];
  else if (argc != 1) {
    std::cerr << "usage: quarvel-validate [--assets DIR]\n";
    return 2;
  }
  std::vector<std::string> problems;
  const qs::Library library = qs::Library::load(assets, problems);
  for (const std::string& p : qs::game::contentProblems(library)) problems.push_back(p);
  for (const std::string& p : qs::undecodableContent(library)) problems.push_back(p);
  for (const std::string& p : problems) std::cerr << p << '\n';
  std::cout << library.classes().size() << " classes checked, " << problems.size() << " problems\n";
  return problems.empty() ? 0 : 1;
}
