#pragma once

#include "platform/db/connessione.h"
#include "platform/forms/host.h"
#include "platform/paths/paths.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace platform {

// Where the suite's own files live on this machine.
struct Cartelle {
  QString localIni;      // the local settings file (BrondalReport.ini in the user's configuration folder)
  QString dataDir;       // the install's data folder, read-only: manuals, Elementi.txt, shipped templates
  QString userDataDir;   // the per-user writable folder: drive-letter folders, temporary files, templates
  QString documentsDir;  // the person's documents folder; empty: the desktop's (XDG)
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

  // The state of one module (its "globals"), created on first use and owned by this context: one
  // of each type per context, destroyed with it, the last made first.
  template <class T>
  T& stato() {
    const std::size_t indice = indiceStato<T>();
    if (indice < stati_.size() && stati_[indice] != nullptr) return *static_cast<T*>(stati_[indice]);
    return *static_cast<T*>(creaStato(
        indice, [] { return static_cast<void*>(new T()); }, [](void* p) { delete static_cast<T*>(p); }));
  }

 private:
  // Each module state's type has a slot of its own, the same in every context, given at the type's
  // first use: finding a state is an index into the context's slots, not a hash of its type.
  static std::size_t slotDelTipo(const std::type_info& tipo);
  template <class T>
  static std::size_t indiceStato() {
    static const std::size_t indice = slotDelTipo(typeid(T));
    return indice;
  }
  void* creaStato(std::size_t indice, void* (*crea)(), void (*distruggi)(void*));
  void distruggiStati();

  struct Stato_Creato {
    std::size_t indice;
    void* oggetto;
    void (*distruggi)(void*);
  };

  Host& host_;
  Cartelle cartelle_;
  std::unique_ptr<db::Connessione> connessione_;
  paths::PathMapper percorsi_;
  std::function<QDateTime()> orologio_;
  // By slot (null: not made in this context), and in the order they were made.
  std::vector<void*> stati_;
  std::vector<Stato_Creato> creati_;
};

}  // namespace platform
