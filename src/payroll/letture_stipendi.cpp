/*
 * Answers the payroll print's lookups by code and fills the lists of its window. A keyed lookup
 * goes through Leggi_Codice_Corsa, which keeps the rows found during a run in front of the shared
 * memory of output::memo_letture; an employee is looked for first in one read of the whole table,
 * and by his own key only when that gives nothing. Names and tax codes have one more layer before
 * both. The lookups write into a text given by the caller and turn a platform::Errore into a
 * message, so the print goes on with whatever that text then holds. The list fillers query whole
 * tables and always leave an entry selected, even when the read fails.
 */
#include "payroll/letture_stipendi.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "shell/avvio.h"
#include "shell/date.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

#include <QHash>
#include <optional>

#include <array>

namespace payroll {

namespace {

const QString kSep = QStringLiteral(" - ");

// The reads of the run that found their row, by the caller's list of columns and the key's value:
// a code asked again on every line is answered without building the memory's key.
struct Letture_Della_Corsa {
  // The outer key is the address of the column list, not its contents, and neither the table nor
  // the key column is part of it. A list must therefore live for the whole program and serve one
  // table and one key column only; sharing it between two tables would mix their answers.
  QHash<const QStringList*, QHash<QString, output::Lettura_Codice>> lette;
};

// Every employee, for the keyed reads of a run, by his code as SQLite compares it without case
// (its ASCII letters folded, see platform::text::foldAscii), the rows of one code in the order the
// keyed read meets them.
const QString kDipendentiCorsa =
    QStringLiteral("SELECT lower(fs_dip_id), * FROM tb_cnl_dip ORDER BY lower(fs_dip_id), rowid");

// The employee's columns `colonne` (a list kept for the whole program). Inside a run on SQLite, where
// the code compares without case, they come from one read of every employee instead of a query each; a code
// that read does not know (none, or his rows came apart) is read on its own, as outside a run.
output::Lettura_Codice leggiDipendente(platform::Ambiente& ambiente, const QString& id,
                                       const QStringList& colonne) {
  if (std::optional<output::Lettura_Codice> letta = Dipendente_Della_Corsa(ambiente, id, colonne))
    return std::move(*letta);
  return Leggi_Codice_Corsa(ambiente, QStringLiteral("tb_cnl_dip"), QStringLiteral("fs_dip_id"), id, colonne);
}

// The names (tipo 0) and tax codes (tipo 1) of the employees given in the run: each summary of an
// employee asks for them again. Only what was read without a message is kept.
struct Nomi_Della_Corsa {
  std::array<QHash<QString, QString>, 2> testi;
};

// A list filler: an empty table is reported as its first row missing.
void richiediRighe(const platform::db::Recordset& rs) {
  // Needed before the loop, which would pass over an empty table in silence. The callers throw it
  // inside their own try, so the message is shown and the filler still completes its work.
  if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
}

}  // namespace

std::optional<output::Lettura_Codice> Dipendente_Della_Corsa(platform::Ambiente& ambiente, const QString& id,
                                                             const QStringList& colonne) {
  return output::Dalla_Lettura_Di_Tutti(ambiente, QStringLiteral("tb_cnl_dip"), "fs_dip_id", kDipendentiCorsa,
                                        id, colonne);
}

output::Lettura_Codice Leggi_Codice_Corsa(platform::Ambiente& ambiente, const QString& tabella,
                                          const QString& chiave, const QString& valore,
                                          const QStringList& colonne) {
  auto* corsa = output::memo_letture(ambiente).dellaCorsa<Letture_Della_Corsa>();
  // Looking up `&colonne` creates the inner hash on first use. The pointer is used again after the
  // read below, so nothing in between may add another list to `lette`, which could move the hash
  // it points to.
  QHash<QString, output::Lettura_Codice>* lette = corsa != nullptr ? &corsa->lette[&colonne] : nullptr;
  if (lette != nullptr)
    if (const auto letta = lette->constFind(valore); letta != lette->constEnd()) return *letta;
  // Outside a run the read takes this same path; only the copy kept by column list is left out.
  output::Lettura_Codice lettura =
      output::memo_letture(ambiente).leggi(ambiente.connessione(), tabella, {chiave}, {valore}, colonne);
  // What was not found, or not read whole, is asked of the memory again, which tells it again.
  if (lette != nullptr && lettura.completa()) lette->insert(valore, lettura);
  return lettura;
}

// Kind "0" owns slots 0 to 14, "1" owns 15 to 24, and anything else, an empty kind included,
// shares 25 to 29. Slots from 30 up are thus never filled by the numbering.
Fascia_Ritenute Fascia_Tipo_Ritenuta(const QString& tipo) {
  const QString t = tipo.trimmed();
  if (t == QLatin1String("0")) return {0, 15};
  if (t == QLatin1String("1")) return {15, 10};
  return {25, 5};
}

// Both outputs are rebuilt from nothing, so an empty catalogue gives empty slots and no excluded
// codes. The order of `catalogo` decides the numbers: a new row early in a kind shifts every later
// row of that kind.
void Numera_Ritenute(const QList<Voce_Catalogo>& catalogo, Elenco_Ritenute& lista, QStringList& esclusi) {
  lista.fill(QString());
  esclusi.clear();
  // Numbers already given per kind (by first number).
  std::array<int, 3> dati{};
  // Turns a band's first number into its counter's position. The values 0 and 15 must stay in step
  // with Fascia_Tipo_Ritenuta, or two kinds would share one counter.
  const auto indice = [](int primo) { return primo == 0 ? 0 : primo == 15 ? 1 : 2; };
  for (const Voce_Catalogo& voce : catalogo) {
    const Fascia_Ritenute fascia = Fascia_Tipo_Ritenuta(voce.tipo);
    int& usati = dati[std::size_t(indice(fascia.primo))];
    // The sixteenth row of kind "0" finds 15 numbers used out of 15 and is excluded; numbering it
    // would put it in slot 15, the first of kind "1".
    if (usati >= fascia.posti) {
      esclusi << voce.codice;
      continue;
    }
    // The third row of kind "1" lands in slot 15 + 2 = 17. Code and description are joined without
    // a separator, so a reader can split them only by the code's fixed length.
    lista[std::size_t(fascia.primo + usati)] = voce.codice + voce.descrizione;
    ++usati;
  }
}

QString Testo_Ritenute_Escluse(const QStringList& esclusi) {
  if (esclusi.isEmpty()) return {};
  return QStringLiteral(
             "Le seguenti ritenute non sono selezionabili perché è stato superato il numero massimo "
             "previsto per il loro tipo: ") +
         esclusi.join(QStringLiteral(", "));
}

void Leggi_Id_Comune(platform::Ambiente& ambiente, const QString& codice, QString& testo,
                     const QString& cognome) {
  // Cleared before anything else, so a blank code, a missing town and a failed read all leave an
  // empty text, never the town of an earlier call.
  testo.clear();
  if (codice.trimmed().isEmpty()) return;
  try {
    // Static because its address is the key under which the run keeps the rows found; a list built
    // at each call would have no lasting address. The same holds for the other column lists below.
    static const QStringList colonne{QStringLiteral("fs_comuni_desc"), QStringLiteral("fs_comuni_pr")};
    const output::Lettura_Codice rs = Leggi_Codice_Corsa(ambiente, QStringLiteral("tb_usr_comuni"),
                                                         QStringLiteral("fs_comuni_id"), codice, colonne);
    // The missing row is recognised from the error number held in the reading, before any text is
    // taken from it, so it gets its own message instead of the generic one of the catch.
    if (rs.numeroErrore(0) == platform::codici::NessunRecordCorrente) {
      ambiente.host().messageBox(QStringLiteral("Attenzione il codice <") + codice +
                                     QStringLiteral("> indicato sul dipendente <") + cognome +
                                     QStringLiteral("> non esiste nella tabella dei Comuni"),
                                 platform::mb::Critical);
      return;
    }
    testo = rs.testo(0) + QStringLiteral(" (") + rs.testo(1) + QStringLiteral(")");
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Comune"), e);
  }
}

void Leggi_Id_Dipendente(platform::Ambiente& ambiente, const QString& id, QString& testo, int tipo) {
  QHash<QString, QString>* dati = nullptr;
  // Only these two kinds are kept, and the test also guards the index into the two-element array.
  // The texts of the other kinds are composed again at every call.
  if (tipo == 0 || tipo == 1)
    if (auto* corsa = output::memo_letture(ambiente).dellaCorsa<Nomi_Della_Corsa>()) {
      dati = &corsa->testi[std::size_t(tipo)];
      if (const auto dato = dati->constFind(id); dato != dati->constEnd()) {
        testo = *dato;
        return;
      }
    }
  try {
    // The names are positions in `colonne` below, so the two must keep the same order; a column
    // added to one needs its place in the other.
    enum { Cognome, Nome, Nascita, CodiceFiscale, ComuneNascita, Residenza, Email };
    static const QStringList colonne{QStringLiteral("fs_dip_cogn"),     QStringLiteral("fs_dip_nome"),
                                     QStringLiteral("fd_dip_dnasc"),    QStringLiteral("fs_dip_cod_fisc"),
                                     QStringLiteral("fs_dip_cnasc_id"), QStringLiteral("fs_dip_rec_comune"),
                                     QStringLiteral("fs_dip_email")};
    const output::Lettura_Codice rs = leggiDipendente(ambiente, id, colonne);
    const QString cognome = rs.testo(Cognome);
    const QVariant dataNascita = rs.valore(Nascita);
    // A function rather than a value, so the date is converted only for the kinds that print it. A
    // Null date gives an empty text.
    const auto nascita = [&dataNascita] {
      return dataNascita.isNull() ? QString() : shell::Data_Da_Valore(dataNascita);
    };
    switch (tipo) {
      case 0:
        testo = cognome.trimmed() + QLatin1Char(' ') + rs.testo(Nome).trimmed();
        // Stored only after the text has been composed. A read that throws skips this, so the next
        // request tries again and shows its message again.
        if (dati != nullptr) dati->insert(id, testo);
        break;
      case 1:
        testo = rs.testo(CodiceFiscale).trimmed();
        if (dati != nullptr) dati->insert(id, testo);
        break;
      case 2: {
        QString natoA;
        QString residenza;
        // Each town handles its own failure: a code not found shows a message naming the surname
        // and leaves an empty place in the line, which is still composed.
        Leggi_Id_Comune(ambiente, rs.testo(ComuneNascita), natoA, cognome);
        Leggi_Id_Comune(ambiente, rs.testo(Residenza), residenza, cognome);
        QString t = QStringLiteral(" -CF:") + rs.testo(CodiceFiscale).trimmed() + QStringLiteral("-Nato a:") +
                    natoA + QStringLiteral(" il ") + nascita() + QStringLiteral("-Res. a:") + residenza;
        // The test is on Null, not on emptiness: an e-mail stored as an empty text still prints
        // its label.
        if (!rs.valore(Email).isNull()) t += QStringLiteral("- E_Mail:") + rs.testo(Email);
        // The line is built aside and assigned at the end, so a failure halfway leaves the
        // caller's text as it came.
        testo = t;
        break;
      }
      default: {
        QString natoA;
        Leggi_Id_Comune(ambiente, rs.testo(ComuneNascita), natoA, cognome);
        testo = QStringLiteral("Nato a ") + natoA + QStringLiteral(" il ") + nascita();
        break;
      }
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Dipendente"), e);
  }
}

void Leggi_Id_Gruppo_Liq(platform::Ambiente& ambiente, const QString& codice, QString& testo) {
  try {
    static const QStringList colonne{QStringLiteral("fs_cod_liq_des")};
    testo = Leggi_Codice_Corsa(ambiente, QStringLiteral("tb_sti_cod_liq"), QStringLiteral("fs_cod_liq_id"),
                               codice, colonne)
                .testo(0);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Gruppo_Liqu"), e);
  }
}

void Leggi_Id_Tipo_Nomina(platform::Ambiente& ambiente, const QString& codice, QString& testo) {
  try {
    static const QStringList colonne{QStringLiteral("fs_tnom_id"), QStringLiteral("fs_tnom_desc")};
    const output::Lettura_Codice rs = Leggi_Codice_Corsa(ambiente, QStringLiteral("tb_per_tnom"),
                                                         QStringLiteral("fs_tnom_id"), codice, colonne);
    // The code printed is the one stored in the row, not the argument.
    testo = rs.testo(0) + QLatin1Char('-') + rs.testo(1);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Tipo_Nomina"), e);
  }
}

void Leggi_Id_Strutt_Retr(platform::Ambiente& ambiente, const QString& codice, QString& testo) {
  testo.clear();
  try {
    static const QStringList colonne{QStringLiteral("fs_strl_des")};
    const output::Lettura_Codice rs = Leggi_Codice_Corsa(ambiente, QStringLiteral("tb_sti_stru_liq"),
                                                         QStringLiteral("fs_strl_id"), codice, colonne);
    // A missing structure is accepted silently here, and the text stays empty from the clearing
    // above.
    if (rs.numeroErrore(0) != platform::codici::NessunRecordCorrente) testo = rs.testo(0);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Strutt_Retr"), e);
  }
}

// The comparison is exact, without trimming or folding case: "n" or " 1" changes nothing. The
// caller must give `testo` a meaningful value beforehand.
void Leggi_Si_No(const QString& codice, QString& testo) {
  if (codice == QLatin1String("0") || codice == QLatin1String("N"))
    testo = QStringLiteral("No");
  else if (codice == QLatin1String("1") || codice == QLatin1String("S"))
    testo = QStringLiteral("Si");
}

void Leggi_Scuole_Istituto(platform::Ambiente& ambiente, platform::ComboBox& Scuola_Sel) {
  shell::Globali& g = shell::globali(ambiente);
  Scuola_Sel.clear();
  int scelta = 0;
  try {
    // The main school's codes are the start-up's; the window fills them only when nothing did.
    if (g.Cod_Fis_Scuola.isEmpty()) shell::Leggi_Scuola_Principale(ambiente);
    platform::db::Recordset rs =
        ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
    richiediRighe(rs);
    for (; !rs.eof(); rs.moveNext()) {
      // The count before the insertion is the position this school is about to take: with two
      // entries already listed, the third gets index 2.
      if (rs.text(QStringLiteral("fs_user_id")) == g.Scuola_Selezionata) scelta = Scuola_Sel.listCount();
      Scuola_Sel.addItem(
          rs.text(QStringLiteral("fs_user_id")) + kSep + rs.text(QStringLiteral("fs_user_tipo")) + kSep +
          rs.text(QStringLiteral("fs_user_nome")) + kSep + rs.text(QStringLiteral("fs_user_cod_mec")));
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  // Outside the try, so the list has at least this entry even when the read fails. Then index 0 is
  // the empty entry itself; otherwise it is the first school.
  Scuola_Sel.addItem(QString());
  Scuola_Sel.setListIndex(scelta);
}

void Leggi_Tipi_Nomine(platform::Ambiente& ambiente, platform::ComboBox& Nomina_Sel) {
  Nomina_Sel.clear();
  // Added before the read, so that index 0 exists for the final selection whatever happens in the
  // query.
  Nomina_Sel.addItem(QString());
  try {
    platform::db::Recordset rs =
        ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_per_tnom ORDER BY fs_tnom_id"));
    richiediRighe(rs);
    for (; !rs.eof(); rs.moveNext())
      Nomina_Sel.addItem(rs.text(QStringLiteral("fs_tnom_id")) + kSep +
                         rs.text(QStringLiteral("fs_tnom_desc")));
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Tipi_Nomine"), e);
  }
  Nomina_Sel.setListIndex(0);
}

void Leggi_Strutture_Ret(platform::Ambiente& ambiente, platform::ComboBox& prima,
                         platform::ComboBox& seconda) {
  for (platform::ComboBox* lista : {&prima, &seconda}) {
    lista->clear();
    lista->addItem(QString());
  }
  try {
    platform::db::Recordset rs =
        ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_sti_stru_liq ORDER BY fs_strl_id"));
    richiediRighe(rs);
    for (; !rs.eof(); rs.moveNext()) {
      // Pads the code to four characters: "7" becomes "00007", whose last four are "0007". A code
      // longer than four shows only its last four characters.
      const QString voce = (QStringLiteral("0000") + rs.text(QStringLiteral("fs_strl_id"))).right(4) + kSep +
                           rs.text(QStringLiteral("fs_strl_des"));
      prima.addItem(voce);
      seconda.addItem(voce);
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Strutture_Retributive"), e);
  }
  prima.setListIndex(0);
  seconda.setListIndex(0);
}

void Leggi_lista_Ritenute(platform::Ambiente& ambiente, Elenco_Ritenute& lista, QStringList& esclusi) {
  // Declared outside the try: rows read before a failure are still numbered, and the numbering
  // runs in every case, so the outputs never keep values of an earlier call.
  QList<Voce_Catalogo> catalogo;
  try {
    platform::db::Recordset rs =
        ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_sti_des_rit ORDER BY fs_des_rit_id"));
    richiediRighe(rs);
    for (; !rs.eof(); rs.moveNext())
      catalogo << Voce_Catalogo{rs.text(QStringLiteral("fs_des_rit_id")),
                                rs.text(QStringLiteral("fs_des_rit_Tip")),
                                rs.text(QStringLiteral("fs_des_rit_des"))};
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_lista_Ritenute"), e);
  }
  Numera_Ritenute(catalogo, lista, esclusi);
}

namespace {
struct Tabelle_Senza_Anno {
  // The answer is kept by table name alone, so a table must be asked about with the same year
  // column throughout a run.
  QHash<QString, bool> risposte;
};
}  // namespace

bool Righe_Senza_Anno(platform::Ambiente& ambiente, const QString& tabella, const QString& colonnaAnno) {
  auto* corsa = output::memo_letture(ambiente).dellaCorsa<Tabelle_Senza_Anno>();
  if (corsa == nullptr) return true;
  const auto trovata = corsa->risposte.constFind(tabella);
  if (trovata != corsa->risposte.constEnd()) return *trovata;
  // True is the cautious answer, since it makes the print take the rows without a year too. A
  // failed count keeps it, shows no message, and is stored like any answer, so the question is not
  // repeated in the run.
  bool senza = true;
  try {
    // Names of the print's own tables, never of a person's input.
    const platform::db::Recordset rs =
        ambiente.connessione().query(QStringLiteral("SELECT COUNT(*) FROM ") + tabella +
                                     QStringLiteral(" WHERE ") + colonnaAnno + QStringLiteral(" IS NULL"));
    senza = rs.eof() || rs.value(0).toLongLong() != 0;
  } catch (const std::exception&) {
    // The read that takes every row answers as before.
  }
  corsa->risposte.insert(tabella, senza);
  return senza;
}

std::optional<quint64> Codice_Breve(QStringView codice) {
  // Four units of 16 bits fill the 64 bits exactly; a fifth would have no room.
  if (codice.size() > 4) return std::nullopt;
  quint64 numero = 0;
  for (qsizetype k = 0; k < codice.size(); ++k) {
    const char16_t unita = codice.utf16()[k];
    // A zero unit would make "A" and "A" followed by zero the same number. With it refused, 0
    // stands for the empty code alone.
    if (unita == 0) return std::nullopt;
    // The first unit takes the lowest bits: "AB" gives 0x41 + (0x42 << 16) = 0x420041.
    numero |= quint64(unita) << (16 * k);
  }
  return numero;
}

double Numero_Con_Virgola(const QString& testo) {
  QString t = testo.trimmed();
  // "1,5" becomes "1.5" and is read as 1.5. Thousands marks are not accepted: "1.234,56" becomes
  // "1.234.56", which is no number and throws, as an empty text does.
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return v;
}

}  // namespace payroll
