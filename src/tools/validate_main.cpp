// quarvel-validate: loads the whole library and checks it against what the code addresses.
#include <iostream>
#include <string>

#include "game/content_requirements.hpp"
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
  for (const std::string& p : problems) std::cerr << p << '\n';
  std::cout << library.classes().size() << " classes checked, " << problems.size() << " problems\n";
  return problems.empty() ? 0 : 1;
}
