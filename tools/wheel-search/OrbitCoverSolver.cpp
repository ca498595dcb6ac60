#include "tools/wheel-search/OrbitCoverSolver.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// CPLEX LP form, which CBC reads: minimise the tickets; every listed spot orbit served at least
// once, by the ticket orbits that serve any of them.
void WriteProgram(const quorvane::OrbitCover& model, const std::vector<std::uint32_t>& spots,
                  const std::filesystem::path& path) {
  std::vector<std::uint8_t> used(model.TicketOrbits(), 0);
  for (const std::uint32_t s : spots)
    for (std::uint32_t i = model.serversStart[s]; i < model.serversStart[s + 1]; ++i)
      used[model.servers[i]] = 1;
  std::ofstream out(path);
  const auto each = [&](auto&& write) {
    std::size_t n = 0;
    for (std::size_t b = 0; b < model.TicketOrbits(); ++b)
      if (used[b]) write(b, n++ % 16 == 15 ? "\n " : " ");
  };
  out << "Minimize\n obj:";
  each([&](std::size_t b, const char* gap) {
    out << gap << "+ " << model.blockSize[b] << " x" << b;
  });
  out << "\nSubject To\n";
  for (const std::uint32_t s : spots) {
    out << " s" << s << ":";
    for (std::uint32_t i = model.serversStart[s]; i < model.serversStart[s + 1]; ++i)
      out << ((i - model.serversStart[s]) % 16 == 15 ? "\n " : " ") << "+ x" << model.servers[i];
    out << " >= 1\n";
  }
  out << "Binary\n";
  each([&](std::size_t b, const char* gap) { out << gap << "x" << b; });
  out << "\nEnd\n";
}

// CBC's solution file: a status line, then "index name value reduced-cost" per nonzero column.
std::optional<std::vector<std::uint32_t>> ReadSolution(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  if (!std::getline(in, line) || line.find("objective value") == std::string::npos ||
      line.find("Infeasible") != std::string::npos ||
      line.find("no integer solution") != std::string::npos ||
      line.find("No feasible") != std::string::npos)
    return std::nullopt;
  std::vector<std::uint32_t> chosen;
  while (std::getline(in, line)) {
    if (line.rfind("**", 0) == 0) line.erase(0, 2);
    std::istringstream fields(line);
    std::size_t index = 0;
    std::string name;
    double value = 0;
    if (!(fields >> index >> name >> value) || name.size() < 2 || name[0] != 'x') continue;
    if (value > 0.5) chosen.push_back(static_cast<std::uint32_t>(std::stoul(name.substr(1))));
  }
  if (chosen.empty()) return std::nullopt;
  return chosen;
}

}  // namespace

std::optional<std::vector<std::uint32_t>> SolveOrbitCover(const quorvane::OrbitCover& model,
                                                          double seconds,
                                                          const std::filesystem::path& work,
                                                          std::vector<std::uint32_t> spots,
                                                          std::uint64_t atMost) {
  if (spots.empty())
    for (std::uint32_t s = 0; s < model.SpotOrbits(); ++s)
      spots.push_back(s);
  std::filesystem::create_directories(work);
  const auto program = work / "cover.lp", solution = work / "cover.sol", log = work / "cbc.log";
  std::filesystem::remove(solution);
  WriteProgram(model, spots, program);
  // Every path is this program's own, in `work`; nothing from outside reaches the command.
  std::string command =
      "cbc '" + program.string() + "' -sec " + std::to_string(static_cast<long>(seconds));
  if (atMost > 0) command += " -cutoff " + std::to_string(atMost) + ".5";
  command += " -solve -solu '" + solution.string() + "' > '" + log.string() + "' 2>&1";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  return ReadSolution(solution);
}
