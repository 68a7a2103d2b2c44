#pragma once

// The places of an imported record (municipality of birth and of residence, hamlet) made to name
// the places of this database: a place found by its cadastral code or by its name gives its own id;
// a place missing here is planned as a partial place (its name only, "fs_flag" "1" for a
// municipality) under a new id, with a warning shown and logged. Nothing is written while the
// import decides: the planned places are written by scrivi() in the import's transaction, and join
// the maps of created places once it is committed (conferma()).

#include <QHash>
#include <QList>
#include <QString>

namespace platform {
class Ambiente;
namespace db {
class Connessione;
}
}  // namespace platform

namespace exchange {

class Registro_Segnalazioni;

// The places created so far, by the code the files gave them: the id given here.
using Mappa_Luoghi = QHash<QString, QString>;

// What a check gives the record's column.
struct Esito_Luogo {
  enum class Azione {
    Tiene,    // the column keeps the id the file gave
    Metti,    // the column takes `id`
    Svuota,   // no place could be made: the column is left unset
  };
  Azione azione = Azione::Tiene;
  QString id;
};

class Luoghi {
 public:
  // `comuni` is kept by the window, `frazioni` for the whole program; `silente`: the warnings are
  // only logged.
  Luoghi(platform::Ambiente& ambiente, Registro_Segnalazioni& registro, const QString& titolo, bool silente,
         Mappa_Luoghi& comuni, Mappa_Luoghi& frazioni);

  Esito_Luogo Verifica_Comune(const QString& codice, const QString& persona, const QString& nome);
  Esito_Luogo Verifica_Frazione(const QString& codice, const QString& persona, const QString& nome);

  // Writes the planned places and raises the counters (never lowering them), inside the caller's
  // transaction. Throws platform::Errore when a planned id has been taken meanwhile or a counter
  // row has gone.
  void scrivi(platform::db::Connessione& connessione) const;
  // After the commit: the planned places join the maps.
  void conferma();

  struct Pianificato {
    bool frazione = false;
    QString chiave;  // the code (or, for a municipality without one, its name) of the file
    QString id;
    QString nome;
    long long numero = 0;
  };
  const QList<Pianificato>& pianificati() const { return pianificati_; }

  // "Attenzione!!, il codice <codice> associato come <Comune> alla Anagrafica di <persona> Non
  // Esiste ed è stato caricato parzialmente su codice <id> . Verificarlo in <File, Archivi Comuni,
  // Comuni>"
  static QString Testo_Comune_Parziale(const QString& codice, const QString& persona, const QString& id);
  // The same for a hamlet ("con il codice", "Frazioni").
  static QString Testo_Frazione_Parziale(const QString& codice, const QString& persona, const QString& id);

 private:
  QString cercaComune(const QString& colonna, const QString& valore) const;
  QString cercaFrazione(const QString& colonna, const QString& valore) const;
  const Pianificato* pianificato(bool frazione, const QString& chiave) const;
  long long ultimoPianificato(bool frazione) const;
  void avvisa(const QString& testo);

  platform::Ambiente& ambiente_;
  Registro_Segnalazioni& registro_;
  QString titolo_;
  bool silente_;
  Mappa_Luoghi& comuni_;
  Mappa_Luoghi& frazioni_;
  QList<Pianificato> pianificati_;
};

}  // namespace exchange
