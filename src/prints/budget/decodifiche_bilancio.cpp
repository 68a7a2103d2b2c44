/*
 * Turns the codes found in budget records into text: towns, schools, creditors, projects and
 * accounts. Each function runs a keyed read, writes the result into the caller's Descr and shows
 * database errors itself instead of passing them on. Creditors, projects and accounts are first
 * looked for among the descriptions made earlier in the same print run, and are added there only
 * once fully read. Towns and schools are queried each time, and the school and creditor functions
 * use the town function for their town fields.
 */
#include "prints/budget/decodifiche_bilancio.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "prints/budget/qvbistma.h"
#include "shell/messaggi.h"

#include <QHashFunctions>

#include <algorithm>
#include <vector>

namespace prints::budget {

namespace {

QString scuolaDi(const QVBISTMA& f, const QString& scuolaRecord) {
  // Looked at through a view: every line asks, and mostly every school is chosen (a blank choice).
  const QString testo = f.Scuola_Sel.text();
  // The view points into `testo`, which therefore has to be a named local that outlives it. The
  // first four characters are the school code; when they are blank, the school of the record is
  // used.
  const QStringView scelta = QStringView(testo).left(4);
  return scelta.trimmed().isEmpty() ? scuolaRecord : scelta.toString();
}

platform::db::Recordset leggi(QVBISTMA& f, const QString& sql, const QVariantList& valori) {
  return f.ambiente().connessione().query(sql, valori);
}

// A keyed read of a code table; during a print run the answers found are kept for the run.
output::Lettura_Codice leggiCodice(QVBISTMA& f, const QString& tabella, const QStringList& chiavi,
                                   const QStringList& valori, const QStringList& colonne) {
  return output::memo_letture(f.ambiente())
      .leggi(f.ambiente().connessione(), tabella, chiavi, valori, colonne);
}

// The descriptions a run has already made from code-table rows it found, by everything they were
// made from: each line of a run asks again for its creditor, project and account. Only what was found
// is kept; a lookup that found nothing or failed is made again, with its message. The few found are
// kept in slots over their hashes, where a line spends little on each of its questions.
struct Descrizioni_Della_Corsa {
  struct Chiave {
    int tabella = 0;  // 0 creditor, 1 project, 2 account
    QString testo1, testo2, testo3;
    int numero1 = 0, numero2 = 0, numero3 = 0;
    bool operator==(const Chiave& altra) const {
      // The numbers first, then the texts, mostly the same texts of the run.
      const auto stesso = [](const QString& a, const QString& b) {
        // Copies of a QString share their data, so equal size and address prove equality without
        // reading the characters; only otherwise are the texts compared.
        return (a.size() == b.size() && a.constData() == b.constData()) || a == b;
      };
      return tabella == altra.tabella && numero1 == altra.numero1 && numero2 == altra.numero2 &&
             numero3 == altra.numero3 && stesso(testo1, altra.testo1) && stesso(testo2, altra.testo2) &&
             stesso(testo3, altra.testo3);
    }
    std::size_t hash() const noexcept {
      // Written out: asked for three times on every line.
      std::size_t h = std::size_t(tabella);
      // The order of mixing matters: multiplying before each step makes the same text in testo1
      // and in testo2 give different hashes. The fixed seed 0 keeps a key's hash the same through
      // the run.
      h = h * 1000003 ^ qHash(testo1, 0);
      h = h * 1000003 ^ qHash(testo2, 0);
      h = h * 1000003 ^ qHash(testo3, 0);
      h = h * 1000003 ^ std::size_t(unsigned(numero1));
      h = h * 1000003 ^ std::size_t(unsigned(numero2));
      return h * 1000003 ^ std::size_t(unsigned(numero3));
    }
  };
  struct Voce {
    Chiave chiave;
    QString descrizione;
    // Kept so that growing the table needs no new hashing, and so that most unequal keys are told
    // apart by one comparison.
    std::size_t hash = 0;
    bool piena = false;
  };
  // The size is 0 or a power of two from 64 up; posto depends on it.
  std::vector<Voce> voci;
  std::size_t quante = 0;

  // The slot of `chiave` (of hash `hash`), or the empty one where it would go; `voci` not empty.
  Voce& posto(const Chiave& chiave, std::size_t hash) {
    // With a power of two this mask replaces a division: for 64 slots it is 63, and hash 130
    // starts at slot 2.
    const std::size_t maschera = voci.size() - 1;
    Voce* const slot = voci.data();
    // Goes on to the next slot, wrapping at the end, until it meets the key or a free slot. It
    // ends because aggiungi keeps at least half of the slots free.
    for (std::size_t i = hash & maschera;; i = (i + 1) & maschera)
      if (!slot[i].piena || (slot[i].hash == hash && slot[i].chiave == chiave)) return slot[i];
  }
  const QString* trova(const Chiave& chiave) {
    // Needed before the first entry: with no slots the mask in posto would wrap round and the
    // search would read outside the vector.
    if (quante == 0) return nullptr;
    const Voce& v = posto(chiave, chiave.hash());
    // The pointer is good until the next aggiungi, which may move the entries; the callers copy
    // the text at once.
    return v.piena ? &v.descrizione : nullptr;
  }
  void aggiungi(const Chiave& chiave, const QString& descrizione) {
    // At most half the slots taken.
    if ((quante + 1) * 2 > voci.size()) {
      // The table starts at 64 slots and doubles. With 64 slots the 32nd entry still fits (64 is
      // not above 64), and the 33rd asks for 66 and brings 128.
      std::vector<Voce> prima(std::max<std::size_t>(64, voci.size() * 2));
      prima.swap(voci);
      quante = 0;
      for (Voce& v : prima) {
        if (!v.piena) continue;
        // The place of an entry depends on the table size, so each one is placed anew, by its
        // stored hash.
        posto(v.chiave, v.hash) = std::move(v);
        ++quante;
      }
    }
    const std::size_t hash = chiave.hash();
    Voce& v = posto(chiave, hash);
    // A key already present keeps its first description, and the count stays right.
    if (v.piena) return;
    v = {chiave, descrizione, hash, true};
    ++quante;
  }
};

// The callers take a null result to mean that no descriptions are being kept, and then read the
// tables each time.
Descrizioni_Della_Corsa* descrizioniDellaCorsa(QVBISTMA& f) {
  return output::memo_letture(f.ambiente()).dellaCorsa<Descrizioni_Della_Corsa>();
}

}  // namespace

void Leggi_Id_Comune(QVBISTMA& f, const QString& id, int Tp, QString& Descr) {
  // Checked before the query, so an unknown kind costs no read and shows no message.
  if (Tp < 1 || Tp > 4) return;
  try {
    platform::db::Recordset rs =
        leggi(f, QStringLiteral("SELECT * FROM tb_usr_comuni WHERE fs_comuni_id = ?"), {id});
    // A missing town is thrown as an error, so that it takes the same way as a failed query: Descr
    // emptied and a message shown.
    if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
    const QString nome = rs.text(QStringLiteral("fs_comuni_desc"));
    const QString provincia = rs.text(QStringLiteral("fs_comuni_pr"));
    switch (Tp) {
      case 1: Descr = nome; break;
      case 2: Descr = provincia; break;
      case 3: Descr = rs.text(QStringLiteral("fs_comuni_cap")); break;
      default: Descr = nome + QStringLiteral(" (") + provincia + QStringLiteral(")"); break;
    }
  } catch (const std::exception& e) {
    Descr.clear();
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Leggi_Id_Comune"), e);
  }
}

// An unknown Nc still reads the school and leaves Descr empty. For the town fields a failure is
// shown by Leggi_Id_Comune, not a second time here.
void Leggi_Id_Scuola_Istituto(QVBISTMA& f, const QString& id, QString& Descr, int Nc) {
  Descr.clear();
  try {
    platform::db::Recordset rs =
        leggi(f, QStringLiteral("SELECT * FROM tb_usr_user WHERE fs_user_id = ?"), {id});
    if (rs.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
    const auto t = [&rs](const char* colonna) { return rs.text(QString::fromLatin1(colonna)); };
    const QString comune = t("fs_user_com_id");
    switch (Nc) {
      case 10: Descr = t("fs_user_tipo"); break;
      case 11: Descr = t("fs_user_nome"); break;
      case 12: Descr = t("fs_user_indi"); break;
      case 13: Leggi_Id_Comune(f, comune, 1, Descr); break;
      case 14: Leggi_Id_Comune(f, comune, 2, Descr); break;
      case 15: Leggi_Id_Comune(f, comune, 3, Descr); break;
      case 16: Descr = t("fs_user_cod_fis"); break;
      case 17: Descr = t("fs_user_tel"); break;
      case 18: Descr = t("fs_user_fax"); break;
      case 19: Descr = t("fs_user_cod_mec"); break;
      case 20: Descr = t("fs_user_email"); break;
      case 21: Descr = t("fs_user_sito"); break;
      case 99: {
        // Gives "type - name - town (province) - Cod.Mec.:code". If the town can't be read, its
        // place stays empty and the rest of the line is still built.
        QString citta;
        Leggi_Id_Comune(f, comune, 4, citta);
        Descr = t("fs_user_tipo") + QStringLiteral(" - ") + t("fs_user_nome") + QStringLiteral(" - ") +
                citta + QStringLiteral(" - Cod.Mec.:") + t("fs_user_cod_mec");
        break;
      }
      default: break;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
}

void Leggi_Id_Creditore(QVBISTMA& f, const QString& codice, const QString& tipo, QString& Descr, int campo) {
  Descr.clear();
  // The town (field 3) is read on its own each time.
  Descrizioni_Della_Corsa* fatte = campo >= 0 && campo <= 2 ? descrizioniDellaCorsa(f) : nullptr;
  // The field number is part of the key, so name, address and postal code of one creditor are kept
  // as three descriptions.
  const Descrizioni_Della_Corsa::Chiave chiave{0, codice, tipo, QString(), campo};
  if (fatte != nullptr) {
    if (const QString* fatta = fatte->trova(chiave)) {
      Descr = *fatta;
      return;
    }
  }
  try {
    // The lists made once: a line asks for its creditor.
    static const QStringList chiavi{QStringLiteral("fs_fornit_id"), QStringLiteral("fs_fornit_tipo")};
    // The order is fixed by the callers' field numbers: `campo` is used directly as the index of
    // the column.
    static const QStringList colonne{QStringLiteral("fs_fornit_ragsoc"), QStringLiteral("fs_fornit_indi"),
                                     QStringLiteral("fs_fornit_cap"), QStringLiteral("fs_fornit_citta_id")};
    const output::Lettura_Codice rs =
        leggiCodice(f, QStringLiteral("tb_mag_fornit"), chiavi, {codice, tipo}, colonne);
    // An unknown creditor is no error here: Descr stays empty, no message is shown and nothing is
    // kept.
    if (rs.numeroErrore(0) == platform::codici::NessunRecordCorrente) return;
    switch (campo) {
      case 0:
      case 1:
      case 2:
        Descr = rs.testo(campo);
        if (fatte != nullptr) fatte->aggiungi(chiave, Descr);
        break;
      case 3: {
        const QString citta = rs.testo(3).trimmed();
        // A creditor without a town is skipped, since looking up a blank code would show an error
        // message.
        if (!citta.isEmpty()) Leggi_Id_Comune(f, citta, 4, Descr);
        break;
      }
      default: break;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Leggi_Id_Creditore"), e);
  }
}

void Leggi_Id_Progetto(QVBISTMA& f, const QString& tipo, int numero, int selettore, QString& Descr,
                       const QString& scuolaRecord) {
  Descrizioni_Della_Corsa* fatte = descrizioniDellaCorsa(f);
  const QString scuola = scuolaDi(f, scuolaRecord);
  // Every selector other than 0 gives the same text, so they are folded into 1 and share one kept
  // description.
  const Descrizioni_Della_Corsa::Chiave chiave{1, scuola, tipo, QString(), numero, selettore == 0 ? 0 : 1};
  if (fatte != nullptr) {
    if (const QString* fatta = fatte->trova(chiave)) {
      Descr = *fatta;
      return;
    }
  }
  try {
    static const QStringList chiavi{QStringLiteral("fs_prgatt_sc"), QStringLiteral("fs_prgatt_aggr_id"),
                                    QStringLiteral("fi_prgatt_id")};
    static const QStringList colonne{QStringLiteral("fs_prgatt_den"), QStringLiteral("fs_prgatt_desc")};
    const output::Lettura_Codice rs = leggiCodice(f, QStringLiteral("tb_cnt_prgatt"), chiavi,
                                                  {scuola, tipo, QString::number(numero)}, colonne);
    // Unlike a creditor, a missing project is reported. With selector 0 Descr keeps what the
    // caller had in it; with the others it is emptied.
    if (rs.numeroErrore(0) == platform::codici::NessunRecordCorrente) {
      if (selettore != 0) Descr.clear();
      throw platform::Errore(platform::codici::NessunRecordCorrente);
    }
    if (selettore == 0)
      Descr = rs.testo(0);
    else
      Descr = rs.testo(1).left(3).toUpper();
    if (fatte != nullptr) fatte->aggiungi(chiave, Descr);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Leggi_Id_Progetto"), e);
  }
}

void Leggi_Id_Conto(QVBISTMA& f, int aggregato, int voce, int sottovoce, QString& lato, QString& Descr,
                    const QString& scuolaRecord) {
  const QString scuola = scuolaDi(f, scuolaRecord);
  // Done before the search among the kept descriptions, so that the caller gets the side back even
  // when no read follows, and so that the key never holds an empty side.
  if (lato.isEmpty()) lato = f.Test_E_U == Modo_Entrate ? Modo_Entrate : Modo_Uscite;
  Descrizioni_Della_Corsa* fatte = descrizioniDellaCorsa(f);
  const QString anno = f.Anno_Sel.text();
  const Descrizioni_Della_Corsa::Chiave chiave{2, anno, scuola, lato, aggregato, voce, sottovoce};
  if (fatte != nullptr) {
    if (const QString* fatta = fatte->trova(chiave)) {
      Descr = *fatta;
      return;
    }
  }
  static const QStringList chiavi{QStringLiteral("fs_pcon_anno"), QStringLiteral("fs_pcon_sc"),
                                  QStringLiteral("fs_pcon_eu"),   QStringLiteral("fi_pcon_aggr"),
                                  QStringLiteral("fi_pcon_voce"), QStringLiteral("fi_pcon_svoce")};
  static const QStringList colonne{QStringLiteral("fs_pcon_desc")};
  const auto leggiConto = [&](int sotto) {
    return leggiCodice(
        f, QStringLiteral("tb_cnt_pcon"), chiavi,
        {anno, scuola, lato, QString::number(aggregato), QString::number(voce), QString::number(sotto)},
        colonne);
  };
  try {
    // Sub-account 0 is the row of the account itself. It is read first even when a sub-account is
    // asked for, since its description opens the text.
    const output::Lettura_Codice conto = leggiConto(0);
    // Descr is not emptied at the start of this function, so for an unknown account it keeps the
    // caller's text.
    if (conto.numeroErrore(0) == platform::codici::NessunRecordCorrente) return;
    const QString descrizione = conto.testo(0);
    Descr = descrizione;
    if (sottovoce != 0) {
      const output::Lettura_Codice sotto = leggiConto(sottovoce);
      // A missing sub-account leaves the account's description alone in Descr. It is not kept, so
      // the next line asks again.
      if (sotto.numeroErrore(0) == platform::codici::NessunRecordCorrente) return;
      // "Personale" with sub-account "Compensi" becomes "Personale-Compensi".
      Descr = descrizione + QStringLiteral("-") + sotto.testo(0);
    }
    if (fatte != nullptr) fatte->aggiungi(chiave, Descr);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Leggi_Id_Conto"), e);
  }
}

}  // namespace prints::budget
