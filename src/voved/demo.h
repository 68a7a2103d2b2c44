#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

namespace platform::db {
class Connessione;
}

namespace voved {

struct OpzioniDemo {
  // 1 gives a small comprehensive school for the tests and the demo; benchmarks pass more.
  int scala = 1;
  std::uint64_t seme = 20240901;
  // First calendar year of the current school year.
  int annoScolastico = 2024;
};

// What the generator made, for callers that need to know (tests, benchmarks).
struct RiepilogoDemo {
  int scuole = 0;
  int dipendenti = 0;
  int alunni = 0;
  int servizi = 0;  // service periods
  int assenze = 0;
};

// Fills an empty database with the host's tables and a realistic, deterministic school: an
// Italian comprehensive institute with its seats, its staff and its students. One transaction:
// either everything is there or nothing is.
RiepilogoDemo creaDatabaseDemo(platform::db::Connessione& connessione, const OpzioniDemo& opzioni = {});

}  // namespace voved
