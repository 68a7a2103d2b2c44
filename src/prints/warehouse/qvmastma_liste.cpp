// The selection lists of the warehouse window and the storage locations: their list, the text an
// article's location prints as, and the creation of the locations that "Verifica ubicazione" finds
// missing.

#include "inventory/contatore_magazzino.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/transaction_scope.h"
#include "prints/warehouse/qvmastma.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace prints::warehouse {

using ::inventory::Contatore_Ubicazioni;
using ::inventory::Numero_Magazzino;
using ::inventory::Prendi_Numero_Magazzino;

namespace {

// The locations of a run, by school and number: their description, or nothing for a number the
// school lacks. The run only adds locations, so what it found stays true; what it missed is asked
// again after each location it makes.
struct Ubicazioni_Corsa {
  // Three states matter here: no entry means the number has not been asked yet, an entry with
  // nullopt means it was asked and is missing, and an entry with text holds the description.
  QHash<QString, std::optional<QString>> lette;
};

// The cast works on a pointer, so an exception of another type gives null instead of throwing
// std::bad_cast, and the general internal error number is returned.
long numeroErroreLista(const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return errore != nullptr ? errore->numero() : shell::Errore_Interno;
}

// Exceptions that are not platform errors have just what(), whose bytes are read as UTF-8.
QString descrizioneErroreLista(const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
}

// Tells the error without rethrowing it. A list that fails halfway therefore keeps the rows
// already added, and the loading goes on with the next list.
void erroreLista(platform::Ambiente& ambiente, const QString& nomeSub, const std::exception& e) {
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub ") + nomeSub +
                                 QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + shell::Str(numeroErroreLista(e)) + QStringLiteral("-") +
                                 descrizioneErroreLista(e),
                             platform::mb::Critical);
}

}  // namespace

void QVMASTMA::Leggi_Scuole_Istituto() {
  shell::Globali& g = shell::globali(ambiente_);
  int scelta = 0;
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_mec, fs_user_cod_fis FROM "
                       "tb_usr_user ORDER BY fs_user_id"));
    // An empty table counts as an error, so the user gets a message instead of a list that is
    // silently blank.
    if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
    for (; !rs.eof(); rs.moveNext()) {
      const QString id = rs.text(QStringLiteral("fs_user_id"));
      // The count is taken before the row is added, so it equals the index the row is about to
      // get: with three entries present, the new one becomes index 3. If no id matches, scelta
      // stays 0 and the first entry is selected.
      if (id == g.Scuola_Selezionata) scelta = Scuola_Sel.listCount();
      Scuola_Sel.addItem(id + QStringLiteral(" - ") + rs.text(QStringLiteral("fs_user_tipo")) +
                         QStringLiteral(" - ") + rs.text(QStringLiteral("fs_user_nome")) +
                         QStringLiteral(" - ") + rs.text(QStringLiteral("fs_user_cod_mec")));
      // The first school with a non-blank tax code supplies both globals. Once the code is set the
      // condition fails for the rows that follow, so code and name come from the same row, and a
      // value set before this call is kept.
      if (g.Cod_Fis_Scuola.isEmpty() && !rs.text(QStringLiteral("fs_user_cod_fis")).trimmed().isEmpty()) {
        g.Cod_Fis_Scuola = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
        g.Cod_Mec_Scuola = rs.text(QStringLiteral("fs_user_cod_mec")) + QStringLiteral(" - ") +
                           rs.text(QStringLiteral("fs_user_tipo"));
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  // Added outside the try, so the list has at least one entry even when the query fails. The upper
  // limit in the next line is then 0 or more.
  Scuola_Sel.addItem(QString());
  Scuola_Sel.setListIndex(std::min(scelta, Scuola_Sel.listCount() - 1));
}

void QVMASTMA::Leggi_Tabelle() {
  Leggi_Lista_Categorie();
  Leggi_Lista_MacroArticoli();
  Leggi_Lista_SettoriMerce();
  Leggi_Lista_Ubicazioni();
}

// The blank row goes in before the query runs, so index 0 exists whatever happens afterwards and
// can be selected at the end, even after an error.
void QVMASTMA::Leggi_Lista(platform::ComboBox& lista, const QString& sql, const QVariantList& valori,
                           const QString& codice, const QString& descrizione, const QString& nomeSub,
                           bool codicePrima) {
  lista.clear();
  lista.addItem(QString());
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(sql, valori);
    for (; !rs.eof(); rs.moveNext()) {
      // codicePrima also serves as the test for the location list. The other three queries do not
      // select fs_rep_luogo, so reading it for them would ask for a column that is not in their
      // result.
      if (!codicePrima) {
        // The locations of the place named in the settings are left out ("Sede" in any case).
        const QVariant luogo = rs.value(QStringLiteral("fs_rep_luogo"));
        // The whole place is compared without regard to case: a filter of "sede" drops "SEDE" but
        // keeps "Sede B". Rows with a null place stay in the list.
        if (!Filtro_Su_Ubicazione.isEmpty() && !luogo.isNull() &&
            luogo.toString().toUpper() == Filtro_Su_Ubicazione.toUpper())
          continue;
      }
      // For a location the number goes last, because its description is free text that may contain
      // "-"; the part after the last dash is still the number.
      lista.addItem(codicePrima ? rs.text(codice) + QStringLiteral("-") + rs.text(descrizione)
                                : rs.text(descrizione) + QStringLiteral("-") + rs.text(codice));
    }
  } catch (const std::exception& e) {
    erroreLista(ambiente_, nomeSub, e);
  }
  lista.setListIndex(0);
}

void QVMASTMA::Leggi_Lista_Categorie() {
  const QString scuola = Codice_Scuola();
  if (N_I(2).value()) {
    Leggi_Lista(Cat_Sel,
                QStringLiteral(
                    "SELECT fs_cat_id, fs_cat_desc FROM tb_mag_cat WHERE fs_cat_sc = ? ORDER BY fs_cat_id"),
                {scuola}, QStringLiteral("fs_cat_id"), QStringLiteral("fs_cat_desc"),
                QStringLiteral("Leggi_Lista_Categorie"), true);
    return;
  }
  // Every state other than button 1 being on leads to "N", including the case in which no button
  // is on yet.
  Leggi_Lista(
      Cat_Sel,
      QStringLiteral("SELECT fs_cat_id, fs_cat_desc FROM tb_mag_cat WHERE fs_cat_sc = ? AND fs_cat_tipo = ? "
                     "ORDER BY fs_cat_id"),
      {scuola, N_I(1).value() ? QStringLiteral("I") : QStringLiteral("N")}, QStringLiteral("fs_cat_id"),
      QStringLiteral("fs_cat_desc"), QStringLiteral("Leggi_Lista_Categorie"), true);
}

void QVMASTMA::Leggi_Lista_MacroArticoli() {
  Leggi_Lista(
      Macro_Sel,
      QStringLiteral("SELECT fi_mac_id, fs_mac_desc FROM tb_mag_mac WHERE fs_mac_sc = ? ORDER BY fi_mac_id"),
      {Codice_Scuola()}, QStringLiteral("fi_mac_id"), QStringLiteral("fs_mac_desc"),
      QStringLiteral("Leggi_Lista_MacroArticoli"), true);
}

void QVMASTMA::Leggi_Lista_SettoriMerce() {
  Leggi_Lista(
      Settori_Sel,
      QStringLiteral("SELECT fi_set_id, fs_set_desc FROM tb_mag_set WHERE fs_set_sc = ? ORDER BY fi_set_id"),
      {Codice_Scuola()}, QStringLiteral("fi_set_id"), QStringLiteral("fs_set_desc"),
      QStringLiteral("Leggi_Lista_SettoriMerce"), true);
}

void QVMASTMA::Leggi_Lista_Ubicazioni() {
  Leggi_Lista(Ubicazione_Sel,
              QStringLiteral("SELECT fi_rep_id, fs_rep_desc, fs_rep_luogo FROM tb_mag_rep WHERE fs_rep_sc = "
                             "? ORDER BY fi_rep_id"),
              {Codice_Scuola()}, QStringLiteral("fi_rep_id"), QStringLiteral("fs_rep_desc"),
              QStringLiteral("Leggi_Lista_Ubicazioni"), false);
}

// ---- Locations --------------------------------------------------------------------------------

void QVMASTMA::Leggi_Id_Rep_Ubicazioni(const QString& testo, QString& descrizione) {
  const QString nomeSub = QStringLiteral("Leggi_Rep_Ubicazioni");
  try {
    bool cifre = !testo.isEmpty();
    // Accepts ASCII digits alone, so "12" is a location number, while "A12", "-5" and "1 2" are
    // treated as descriptions. An empty text starts as false and stays so.
    for (const QChar c : testo) cifre = cifre && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // A run of digits too long for 64 bits converts to 0, as "000" does. Both then fail the test
    // below and are handled as text.
    const qint64 numero = cifre ? testo.toLongLong() : 0;
    if (cifre && numero != 0) {
      // May be null, hence the checks below; in that case nothing is remembered and the database
      // is asked at each call.
      auto* corsa = output::memo_letture(ambiente_).dellaCorsa<Ubicazioni_Corsa>();
      // The separator keeps school and number apart, so that "1" with 23 and "12" with 3 give
      // different keys. Using the converted number makes "007" and "7" share one entry.
      const QString chiave = Codice_Scuola() + QChar(0x1f) + QString::number(numero);
      if (corsa != nullptr) {
        const auto letta = corsa->lette.constFind(chiave);
        if (letta != corsa->lette.constEnd()) {
          // A location found missing before is told again, without raising the error each time.
          if (!*letta) {
            shell::Mostra_Errore_Sub(ambiente_, nomeSub, platform::Errore(platform::codici::NessunRecordCorrente));
            return;
          }
          descrizione = **letta;
          return;
        }
      }
      platform::db::Recordset rs = ambiente_.connessione().query(
          QStringLiteral("SELECT fs_rep_desc FROM tb_mag_rep WHERE fs_rep_sc = ? AND fi_rep_id = ?"),
          {Codice_Scuola(), numero});
      // The miss is recorded before the throw, so the next article with this number is answered
      // without a query. The error is caught below, and descrizione keeps the value it had on
      // entry.
      if (rs.eof()) {
        if (corsa != nullptr) corsa->lette.insert(chiave, std::nullopt);
        throw platform::Errore(platform::codici::NessunRecordCorrente);
      }
      descrizione = rs.text(QStringLiteral("fs_rep_desc"));
      if (corsa != nullptr) corsa->lette.insert(chiave, descrizione);
      return;
    }
    if (!Ver_Ubicaz.isTicked()) {
      descrizione = testo;
      return;
    }
    // Starts at 0 because Verifica_Ubicazione leaves the number untouched when its search fails.
    // In that case the test below returns with descrizione unchanged.
    int n = 0;
    Verifica_Ubicazione(testo, n);
    // After a failed creation the article prints its text as it stands.
    if (n <= 0 && !Creazione_Fermata) return;
    descrizione = testo;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
}

// If several locations of the school have the same description, the order by number makes the
// lowest one win, so repeated runs pick the same location.
void QVMASTMA::Verifica_Ubicazione(const QString& descrizione, int& numero) {
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral(
            "SELECT fi_rep_id FROM tb_mag_rep WHERE fs_rep_sc = ? AND fs_rep_desc = ? ORDER BY fi_rep_id"),
        {Codice_Scuola(), descrizione});
    if (!rs.eof()) {
      numero = rs.value(0).toInt();
      // Found: only the article's location changes, by its key.
      ambiente_.connessione().execute(
          QStringLiteral("UPDATE tb_mag_art SET fs_art_ubicaz = ? WHERE fn_art_id = ?"),
          {QString::number(numero), Gen.value(QStringLiteral("fn_art_id"))});
      return;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Verifica_Ubicazione"), e);
    // Returning here keeps a failed search from being taken for an absent location; going on would
    // create a second location for a description that may already exist. If the update was what
    // failed, numero already holds the number found.
    return;
  }
  Crea_Ubicazione(descrizione, numero);
}

void QVMASTMA::Crea_Ubicazione(const QString& descrizione, int& numero) {
  numero = 0;
  // After a failure in this run no more locations are made: the articles print their text.
  if (Creazione_Fermata) return;
  platform::db::Connessione& c = ambiente_.connessione();
  const QString scuola = Codice_Scuola();
  try {
    // The location, the counter and the article's location change together or not at all.
    platform::db::TransactionScope creazione(c);
    // Tries to insert the location under number k. True means it was stored and false that the
    // number is taken, which is how Prendi_Numero_Magazzino learns the outcome.
    const auto inserisci = [&](int k) {
      try {
        // The new row gets "Sede" as its place, so when the filter of the location list is "Sede"
        // the locations made here are left out of Ubicazione_Sel at its next loading.
        c.execute(QStringLiteral(
                      "INSERT INTO tb_mag_rep (fs_rep_sc, fi_rep_id, fs_rep_tipo, fs_rep_desc, fs_rep_luogo, "
                      "fs_rep_stanzan, fs_rep_piano, fs_rep_annot, fi_rep_ricti_id) VALUES (?, ?, ?, ?, ?, "
                      "?, ?, ?, ?)"),
                  {scuola, k, QStringLiteral("4"), descrizione, QStringLiteral("Sede"), QString(),
                   QStringLiteral("Ubicazione"), QString(), 0});
        return true;
      } catch (const platform::Errore& e) {
        // A number the school already uses is passed over without a word.
        if (e.numero() == platform::codici::VincoloViolato) return false;
        // Other errors go on to the outer catch, so the commit is not reached and the run stops
        // creating locations.
        throw;
      }
    };
    const auto massimo = [&] {
      platform::db::Recordset rs =
          c.query(QStringLiteral("SELECT MAX(fi_rep_id) FROM tb_mag_rep WHERE fs_rep_sc = ?"), {scuola});
      // MAX over a school without locations returns one row holding null, which converts to 0, the
      // same value as for no row.
      return rs.eof() ? 0 : rs.value(0).toInt();
    };
    const Numero_Magazzino preso =
        Prendi_Numero_Magazzino(c, scuola, Contatore_Ubicazioni, inserisci, massimo);
    c.execute(QStringLiteral("UPDATE tb_mag_art SET fs_art_ubicaz = ? WHERE fn_art_id = ?"),
              {QString::number(preso.numero), Gen.value(QStringLiteral("fn_art_id"))});
    // Comes before the memo is cleared and numero is set, so a failed commit leaves the caller
    // with 0 and not with a number that was not stored.
    creazione.commit();
    // The run's answers about missing numbers may be wrong now.
    if (auto* corsa = output::memo_letture(ambiente_).dellaCorsa<Ubicazioni_Corsa>()) corsa->lette.clear();
    numero = preso.numero;
    // The creation has succeeded at this point, and the notice about the counter does not undo it
    // or change numero.
    if (preso.contatoreMancante && !Contatore_Mancante_Detto) {
      Contatore_Mancante_Detto = true;
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Crea_Ubicazione"),
                               platform::Errore(platform::codici::NessunRecordCorrente));
    }
  } catch (const std::exception& e) {
    numero = 0;
    // Together with the zero number, this flag tells Leggi_Id_Rep_Ubicazioni to print the
    // article's own text, where a failed search leaves the description untouched.
    Creazione_Fermata = true;
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Crea_Ubicazione"), e);
  }
}

}  // namespace prints::warehouse
