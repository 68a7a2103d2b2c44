#pragma once

#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "platform/paths/paths.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {

// Where the suite's own files live on this machine.
struct Cartelle {
  QString localIni;     // the local settings file (BrondalReport.ini in the user's configuration folder)
  QString dataDir;      // the install's data folder, read-only: manuals, Elementi.txt, shipped templates
  QString userDataDir;  // the per-user writable folder: drive-letter folders, temporary files, templates
};

// The application context: the host, the settings files, the database connection and the state of
// each module of the suite. Every form and procedure receives it by reference; a test builds a
// fresh one, so nothing is shared between tests.
class Ambiente {
 public:
  Ambiente(Host& host, Cartelle cartelle);
  ~Ambiente();
  Ambiente(const Ambiente&) = delete;
  Ambiente& operator=(const Ambiente&) = delete;

  Host& host() { return host_; }
  const Cartelle& cartelle() const { return cartelle_; }
  db::Connessione& connessione() { return *connessione_; }
  // Windows paths of the settings into native ones; each drive letter maps to the folder named by
  // the local setting "Unita_<letter>" (section "AMBIENTE"), by default <userDataDir>/<letter>.
  const paths::PathMapper& percorsi() const { return percorsi_; }

  // The clock of the suite; tests fix it.
  QDateTime adesso() const { return orologio_ ? orologio_() : QDateTime::currentDateTime(); }
  QDate oggi() const { return adesso().date(); }
  void impostaOrologio(std::function<QDateTime()> orologio) { orologio_ = std::move(orologio); }

  // The state of one module (its "globals"), created on first use and owned by this context.
  template <class T>
  T& stato() {
    auto& slot = stati_[std::type_index(typeid(T))];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }

 private:
  Host& host_;
  Cartelle cartelle_;
  std::unique_ptr<db::Connessione> connessione_;
  paths::PathMapper percorsi_;
  std::function<QDateTime()> orologio_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> stati_;
};

}  // namespace platform
