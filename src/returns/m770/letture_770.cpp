/*
 * Reads single values from the code tables and fills the window's lists. The institute and staff
 * lookups share two helpers that turn a missing row or an unexpected Null into an exception, which
 * each lookup catches, reports and answers with an empty text. The municipality lookup follows its
 * own rules: a blank or unknown code is an ordinary case, and a failed query is silent.
 */
#include "returns/m770/letture_770.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/forms/lists.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

#include <QVariant>

namespace returns::m770 {

namespace {

namespace codici = platform::codici;
const QString kSep = QStringLiteral(" - ");

// Returns a set already standing on its row, so callers read columns without testing for the end.
// The key is bound to the single "?" of the statement.
platform::db::Recordset riga(platform::Ambiente& ambiente, const QString& sql, const QString& chiave) {
  platform::db::Recordset rs = ambiente.connessione().query(sql, {chiave});
  if (rs.eof()) throw platform::Errore(codici::NessunRecordCorrente);
  return rs;
}

// The column as text; Null is an error of the lookup unless it may be empty.
QString colonna(const platform::db::Recordset& rs, const char* nome, bool nulloVuoto = false) {
  const QString c = QString::fromLatin1(nome);
  if (rs.isNull(c)) {
    if (nulloVuoto) return QString();
    throw platform::Errore(codici::UsoNonValidoNull);
  }
  return rs.text(c);
}

}  // namespace

const QStringList& Mesi_770() {
  static const QStringList mesi = {
      QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"),
      QStringLiteral("APRILE"),  QStringLiteral("MAGGIO"),   QStringLiteral("GIUGNO"),
      QStringLiteral("LUGLIO"),  QStringLiteral("AGOSTO"),   QStringLiteral("SETTEMBRE"),
      QStringLiteral("OTTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE")};
  return mesi;
}

// Fills the list and, in the same pass, may set the global school codes. An installation with no
// institutes counts as an error and is reported.
void Leggi_Scuole_Istituto(platform::Ambiente& ambiente, platform::ComboBox& Scuola_Sel) {
  shell::Globali& g = shell::globali(ambiente);
  int scelta = 0;
  try {
    platform::db::Recordset rs =
        ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
    if (rs.eof()) throw platform::Errore(codici::NessunRecordCorrente);
    for (int i = 0; !rs.eof(); rs.moveNext(), ++i) {
      const QString id = rs.text(QStringLiteral("fs_user_id"));
      // The row counter doubles as the list position, which holds as long as the list is empty on
      // entry.
      if (id == g.Scuola_Selezionata) scelta = i;
      const QString tipo = rs.text(QStringLiteral("fs_user_tipo"));
      const QString meccanografico = rs.text(QStringLiteral("fs_user_cod_mec"));
      Scuola_Sel.addItem(id + kSep + tipo + kSep + rs.text(QStringLiteral("fs_user_nome")) + kSep +
                         meccanografico);
      // Tried again on each row until a fiscal code that is not blank turns up. The mechanographic
      // code is rewritten at each try, so it ends up belonging to the same row as the fiscal code;
      // when no row has one, it is the last row's.
      if (g.Cod_Fis_Scuola.isEmpty()) {
        g.Cod_Fis_Scuola = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
        g.Cod_Mec_Scuola = meccanografico + kSep + tipo;
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  // Outside the try block, so that rows added before a failure still get a selection. An empty
  // list is left without one.
  if (Scuola_Sel.listCount() > 0) Scuola_Sel.setListIndex(scelta);
}

// `Id` is both request and answer. Filling turns 0 into 13, so a second call with the same
// variable gives "Tutti i mesi" instead of adding the months again. With no list to fill, `Id`
// stays 0.
void Leggi_Mesi(platform::ComboBox* Da_Mese_Sel, int& Id, QString& Stringa) {
  if (Id == 0) {
    if (Da_Mese_Sel == nullptr) return;
    for (const QString& nome : Mesi_770()) Da_Mese_Sel->addItem(nome);
    Id = 13;
    // List positions count from 0, so 11 is December; a month already selected is kept.
    if (Da_Mese_Sel->listIndex() == -1) Da_Mese_Sel->setListIndex(11);
  } else if (Id >= 1 && Id <= 12) {
    // Months count from 1 and the list from 0: `Id` 3 reads entry 2, "MARZO".
    Stringa = Mesi_770().at(Id - 1);
  } else if (Id == 13) {
    Stringa = QStringLiteral("Tutti i mesi");
  }
}

void Leggi_Gruppi_Liquidazione(platform::Ambiente& ambiente, platform::ComboBox& Gruppo_Sel) {
  // Added before the query, so the selection of entry 0 at the end has a target even when the
  // query fails or finds nothing.
  Gruppo_Sel.addItem(QString());
  try {
    platform::db::Recordset rs =
        ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_sti_cod_liq ORDER BY fs_cod_liq_id"));
    if (rs.eof()) throw platform::Errore(codici::NessunRecordCorrente);
    for (; !rs.eof(); rs.moveNext())
      Gruppo_Sel.addItem(rs.text(QStringLiteral("fs_cod_liq_id")) + kSep +
                         rs.text(QStringLiteral("fs_cod_liq_des")));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Gruppi_Liquidazione"), e);
  }
  Gruppo_Sel.setListIndex(0);
}

void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& Codice, QString& Risultato,
                              int Tipo) {
  // Emptied before the key is used, so `Codice` and `Risultato` must not be the same string. It is
  // also what leaves an unknown kind with an empty result.
  Risultato.clear();
  try {
    const platform::db::Recordset rs =
        riga(ambiente, QStringLiteral("SELECT * FROM tb_usr_user WHERE fs_user_id = ?"), Codice);
    switch (Tipo) {
      case 0: Risultato = colonna(rs, "fs_user_tipo") + QLatin1Char(' ') + colonna(rs, "fs_user_nome"); break;
      case 1: Risultato = colonna(rs, "fs_user_tipo"); break;
      case 2: Risultato = colonna(rs, "fs_user_cod_fis"); break;
      case 3: Risultato = colonna(rs, "fs_user_tel", true); break;
      case 4: Risultato = colonna(rs, "fs_user_fax", true); break;
      case 5: Risultato = colonna(rs, "fs_user_email", true); break;
      case 6: Risultato = colonna(rs, "fs_user_indi"); break;
      case 7: Risultato = colonna(rs, "fs_user_cap"); break;
      // Both kinds give the municipality's code, not its name; `Leggi_Id_Comune` turns the code
      // into text.
      case 8:
      case 9: Risultato = colonna(rs, "fs_user_com_id"); break;
      case 10: Risultato = colonna(rs, "fs_user_ordine", true); break;
      default: break;
    }
  } catch (const std::exception& e) {
    Risultato.clear();
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
}

// Works like the institute lookup, with the same need for two distinct strings. Kinds 0 to 3 are
// trimmed, the rest come as the table holds them.
void Leggi_Id_Dipendente(platform::Ambiente& ambiente, const QString& Codice, QString& Risultato, int Tipo) {
  Risultato.clear();
  try {
    const platform::db::Recordset rs =
        riga(ambiente, QStringLiteral("SELECT * FROM tb_cnl_dip WHERE fs_dip_id = ?"), Codice);
    switch (Tipo) {
      case 0: Risultato = colonna(rs, "fs_dip_cod_fisc").trimmed(); break;
      case 1: Risultato = colonna(rs, "fs_dip_cogn").trimmed(); break;
      case 2: Risultato = colonna(rs, "fs_dip_nome").trimmed(); break;
      case 3: Risultato = colonna(rs, "fs_dip_sex").trimmed(); break;
      case 4: Risultato = colonna(rs, "fd_dip_dnasc"); break;
      case 5:
      case 6: Risultato = colonna(rs, "fs_dip_cnasc_id"); break;
      case 7:
      case 8: Risultato = colonna(rs, "fs_dip_res_comune"); break;
      case 9: Risultato = colonna(rs, "fs_dip_res_cap"); break;
      case 10: Risultato = colonna(rs, "fs_dip_res_via", true); break;
      case 11: Risultato = colonna(rs, "fs_dip_res_tel", true); break;
      default: break;
    }
  } catch (const std::exception& e) {
    Risultato.clear();
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Dipendente"), e);
  }
}

// The result is not emptied at the start, so a kind outside 1 to 5 leaves the caller's text as it
// was, provided the row exists.
void Leggi_Id_Comune(platform::Ambiente& ambiente, const QString& Codice, int Tipo, QString& Risultato) {
  if (Codice.trimmed().isEmpty()) {
    Risultato.clear();
    return;
  }
  try {
    const platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT * FROM tb_usr_comuni WHERE fs_comuni_id = ?"), {Codice});
    // A code without a row is told in a message of its own, naming the code, and does not go
    // through the common error message.
    if (rs.eof()) {
      Risultato.clear();
      ambiente.host().messageBox(
          QStringLiteral("Attenzione il codice <") + Codice +
              QStringLiteral("> indicato sulla Scuola non esiste nella tabella dei Comuni"),
          platform::mb::Critical);
      return;
    }
    switch (Tipo) {
      case 1: Risultato = colonna(rs, "fs_comuni_desc", true); break;
      case 2: Risultato = colonna(rs, "fs_comuni_pr", true); break;
      case 3: Risultato = colonna(rs, "fs_comuni_cap", true); break;
      case 4:
        // The brackets are written even when the province is Null: name "ROMA" with no province
        // gives "ROMA ()".
        Risultato = colonna(rs, "fs_comuni_desc", true) + QStringLiteral(" (") +
                    colonna(rs, "fs_comuni_pr", true) + QLatin1Char(')');
        break;
      case 5: Risultato = colonna(rs, "fs_comuni_codcat", true); break;
      default: break;
    }
  } catch (const std::exception&) {
    Risultato.clear();
  }
}

void Elimina_Car_No_Num(QString& Testo) {
  QString cifre;
  for (const QChar c : Testo.trimmed())
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) cifre += c;
  Testo = cifre;
}

}  // namespace returns::m770
