/*
 * Reads query rows into lists and moves list choices into fixed-position texts. Leggi_Righe drives
 * the reading: it runs the query, hands each row to the caller's function and turns exceptions
 * into reports. The text helpers work in the other direction, cutting a code out of a chosen item
 * and placing it without shifting its neighbours.
 */
#include "prints/students/sel_comuni.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/forms/lists.h"
#include "shell/messaggi.h"

namespace prints::students::selezioni {

namespace {

// Exceptions other than platform::Errore carry no number, so they count as internal errors.
long numeroErrore(const std::exception& errore) {
  if (const auto* e = dynamic_cast<const platform::Errore*>(&errore)) return e->numero();
  return shell::Errore_Interno;
}

}  // namespace

QString Voce_Scelta(const platform::ComboBox& lista) {
  return lista.listIndex() < 0 ? QString() : lista.list(lista.listIndex());
}

void Scrivi(QString& testo, int posizione, const QString& valore, int larghezza) {
  const qsizetype quanti = std::min<qsizetype>(valore.size(), larghezza);
  // Replaces as many characters as it writes, so later fields keep their positions: "AB" at 2 in
  // "0000" gives "0AB0".
  testo.replace(posizione - 1, quanti, valore.left(quanti));
}

QString Ultimi(const QString& testo, int n) {
  return testo.right(n);
}

QString Dopo_Trattino(const QString& voce) {
  const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
  return trattino < 0 ? QString() : voce.mid(trattino + 1);
}

bool Leggi_Righe(platform::Ambiente& ambiente, const QString& nomeSub, const QString& sql,
                 const QVariantList& parametri, const std::function<void()>& aperta,
                 const std::function<void(const platform::db::Recordset&)>& riga, Dopo_Errore dopo,
                 long silenzioso) {
  const auto riporta = [&](const std::exception& e) {
    if (numeroErrore(e) != silenzioso) shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  };
  platform::db::Recordset righe;
  try {
    righe = ambiente.connessione().query(sql, parametri);
  } catch (const std::exception& e) {
    riporta(e);
    return false;
  }
  // Runs after the query has succeeded, so a caller that empties its list here keeps the old items
  // when the query fails.
  if (aperta) aperta();
  bool tutte = true;
  for (; !righe.eof(); righe.moveNext()) {
    try {
      riga(righe);
    } catch (const std::exception& e) {
      riporta(e);
      // Silent errors count too: the result is false even when nothing was shown.
      tutte = false;
      if (dopo == Dopo_Errore::Si_Ferma) return false;
    }
  }
  return tutte;
}

void Mostra_Errore_Caricamento(platform::Ambiente& ambiente, const QString& nomeForm,
                               const std::exception& errore) {
  ambiente.host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(numeroErrore(errore)) +
                             QStringLiteral(" nella lettura del Form ") + nomeForm);
}

}  // namespace prints::students::selezioni
