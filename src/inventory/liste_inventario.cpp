/*
 * Reads the lists of schools, inventories, categories and locations, and the texts of single
 * schools and articles. The lists are queried straight from the connection; the single reads go
 * through the memory of reads, and articles are also kept by school and number for the run. The
 * public readers catch their errors and show them, so an empty or short result can mean a failed
 * read as well as missing rows. An article without a row is no error: it is told to the caller
 * through `Salta`.
 */
#include "inventory/liste_inventario.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QHash>

namespace inventory {

namespace {

// The cast is made on a pointer, so an exception of another type gives nullptr instead of
// throwing, and is numbered `Errore_Interno`.
long numeroErroreLista(const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return errore != nullptr ? errore->numero() : shell::Errore_Interno;
}

QString descrizioneErroreLista(const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
}

// The articles a run has read, by school and number: the answers the memory of the run keeps (every
// one, found or not), found again without making the memory's key for every line.
struct Articoli_Corsa {
  QHash<QString, QHash<long, output::Lettura_Codice>> perScuola;
};

}  // namespace

// `spazio` changes only whether a space follows the full stop after the routine's name; number and
// description follow on a new line, joined by a dash.
void Mostra_Errore_Ripresa(platform::Ambiente& ambiente, const QString& nomeSub, const std::exception& e,
                           bool spazio) {
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub ") + nomeSub +
                                 (spazio ? QStringLiteral(". ") : QStringLiteral(".")) +
                                 QStringLiteral("L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + shell::Str(numeroErroreLista(e)) + QStringLiteral("-") +
                                 descrizioneErroreLista(e),
                             platform::mb::Critical);
}

// Besides the list, this fills `Cod_Fis_Scuola` and `Cod_Mec_Scuola` in the globals. After an
// error the entries read so far are still returned.
Lista_Scuole Leggi_Scuole_Istituto(platform::Ambiente& ambiente) {
  shell::Globali& g = shell::globali(ambiente);
  Lista_Scuole lista;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_mec, fs_user_cod_fis FROM "
                       "tb_usr_user ORDER BY fs_user_id"));
    for (; !rs.eof(); rs.moveNext()) {
      const QString id = rs.text(QStringLiteral("fs_user_id"));
      // Taken before the entry is appended, the size is that entry's index: a match on the third
      // row gives 2. With no match `scelta` keeps its initial value.
      if (id == g.Scuola_Selezionata) lista.scelta = int(lista.voci.size());
      lista.voci << id + QStringLiteral(" - ") + rs.text(QStringLiteral("fs_user_tipo")) +
                        QStringLiteral(" - ") + rs.text(QStringLiteral("fs_user_nome")) +
                        QStringLiteral(" - ") + rs.text(QStringLiteral("fs_user_cod_mec"));
      // Runs on every row until one has a `fs_user_cod_fis` that is not blank, and both globals
      // then stay with that row. If all are blank, `Cod_Mec_Scuola` ends with the last row's
      // values. A code already set before the call leaves both untouched.
      if (g.Cod_Fis_Scuola.isEmpty()) {
        g.Cod_Fis_Scuola = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
        g.Cod_Mec_Scuola = rs.text(QStringLiteral("fs_user_cod_mec")) + QStringLiteral(" - ") +
                           rs.text(QStringLiteral("fs_user_tipo"));
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  return lista;
}

// Gives nothing both when school and year have no row and when the read fails; only the failure
// shows a message.
std::optional<Parametri_Inventario> Leggi_Lista_Inventari(platform::Ambiente& ambiente, const QString& scuola,
                                                          const QString& anno) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT * FROM tb_mag_parm WHERE fs_parm_sc = ? AND fs_parm_anno = ?"),
        {scuola, anno});
    if (rs.eof()) return std::nullopt;
    Parametri_Inventario p;
    for (int k = 1; k <= 10; ++k) {
      // Two digits with a leading zero, used for the label and for the column name alike: 3 reads
      // `fs_parm_inv_03`, 10 reads `fs_parm_inv_10`.
      const QString numero = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
      p.voci << numero + QStringLiteral(" - ") + rs.text(QStringLiteral("fs_parm_inv_") + numero);
    }
    p.qualeNullo = rs.isNull(QStringLiteral("fs_parm_inv_quale"));
    p.quale = rs.text(QStringLiteral("fs_parm_inv_quale"));
    p.rivData = rs.value(QStringLiteral("fd_parm_riv_data"));
    // The column may be absent from the table. The query selects `*` so that it does not fail
    // then, and `rivDataLm` keeps its initial value.
    if (rs.hasField(QStringLiteral("fd_parm_riv_datalm")))
      p.rivDataLm = rs.value(QStringLiteral("fd_parm_riv_datalm"));
    return p;
  } catch (const std::exception& e) {
    Mostra_Errore_Ripresa(ambiente, QStringLiteral("Leggi_Lista_Inventari"), e);
  }
  return std::nullopt;
}

// Entries have the form id, dash, description, without spaces around the dash. Those read before
// an error are kept.
QStringList Leggi_Lista_Categorie(platform::Ambiente& ambiente, const QString& scuola) {
  QStringList voci;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fs_cat_id, fs_cat_desc FROM tb_mag_cat WHERE fs_cat_sc = ? AND fs_cat_tipo = ? AND "
            "fs_cat_pg = ? ORDER BY fs_cat_id"),
        {scuola, QStringLiteral("I"), QStringLiteral("S")});
    for (; !rs.eof(); rs.moveNext())
      voci << rs.text(QStringLiteral("fs_cat_id")) + QStringLiteral("-") +
                  rs.text(QStringLiteral("fs_cat_desc"));
  } catch (const std::exception& e) {
    Mostra_Errore_Ripresa(ambiente, QStringLiteral("Leggi_Lista_Categorie"), e);
  }
  return voci;
}

QList<Voce_Ubicazione> Leggi_Lista_Ubicazioni(platform::Ambiente& ambiente, const QString& scuola,
                                              const QString& filtroLuogo) {
  QList<Voce_Ubicazione> voci;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fi_rep_id, fs_rep_desc, fs_rep_luogo FROM tb_mag_rep WHERE fs_rep_sc = ? ORDER BY "
            "fi_rep_id"),
        {scuola});
    for (; !rs.eof(); rs.moveNext()) {
      // An empty filter lets every location through; any other drops those whose place is Null or
      // differs by more than upper and lower case.
      if (!filtroLuogo.isEmpty()) {
        const QVariant luogo = rs.value(QStringLiteral("fs_rep_luogo"));
        if (luogo.isNull() || luogo.toString().compare(filtroLuogo, Qt::CaseInsensitive) != 0) continue;
      }
      // A Null number would turn into 0 in `toInt()` and pass for a real id.
      if (rs.isNull(QStringLiteral("fi_rep_id"))) continue;
      const int id = rs.value(QStringLiteral("fi_rep_id")).toInt();
      // The number is padded to three places: 7 becomes "  7". Of a longer one the text keeps the
      // last three digits, 1234 giving "234", so the whole number is to be taken from the id
      // stored beside it.
      voci << Voce_Ubicazione{rs.text(QStringLiteral("fs_rep_desc")) + QStringLiteral("-") +
                                  (QStringLiteral("   ") + QString::number(id)).right(3),
                              id};
    }
  } catch (const std::exception& e) {
    Mostra_Errore_Ripresa(ambiente, QStringLiteral("Leggi_Lista_Ubicazioni"), e);
  }
  return voci;
}

// `Descr` is both input and output: the text passed in ends up between the school's name and its
// code, so a second call on the same string would wrap the first result again. It is assigned
// last, and an exception leaves it as it was.
void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& id, QString& Descr) {
  try {
    const output::Lettura_Codice l = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_usr_user"), {QStringLiteral("fs_user_id")}, {id},
        {QStringLiteral("fs_user_tipo"), QStringLiteral("fs_user_nome"), QStringLiteral("fs_user_cod_mec")});
    Descr = l.testo(0) + QStringLiteral(" - ") + l.testo(1) + QStringLiteral(" - ") + Descr +
            QStringLiteral(" - Cod.Mec.:") + l.testo(2);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
}

namespace {

// The read of article `Id_Num` of `scuola`: where the run keeps it when the run met it before
// (without a copy), else read into `letta` and kept for the run. Errors are thrown.
const output::Lettura_Codice& articoloSuOrigine(platform::Ambiente& ambiente, const QString& scuola,
                                                long Id_Num, output::Lettura_Codice& letta) {
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  auto* corsa = memo.dellaCorsa<Articoli_Corsa>();
  // `[]` creates the empty inner table for a school met for the first time. Without a run there is
  // no table, and each call goes to `memo`.
  QHash<long, output::Lettura_Codice>* letti = corsa != nullptr ? &corsa->perScuola[scuola] : nullptr;
  if (letti != nullptr) {
    const auto trovato = letti->constFind(Id_Num);
    // The reference points into the table and holds only until that changes; the callers copy the
    // texts out before they read another article.
    if (trovato != letti->constEnd()) return *trovato;
  }
  letta = memo.leggi(ambiente.connessione(), QStringLiteral("tb_mag_art"),
                     {QStringLiteral("fs_art_sc"), QStringLiteral("fn_art_id")},
                     {scuola, QString::number(Id_Num)},
                     {QStringLiteral("fs_art_cat_id"), QStringLiteral("fs_art_desc")}, true, true);
  // Reached only when the read did not throw, so an exception leaves nothing in the table and the
  // next call tries again.
  if (letti != nullptr) letti->insert(Id_Num, letta);
  // This refers to the caller's own object, which must therefore outlive the use of the result.
  return letta;
}

// The read of article `Id_Num`, or nullptr with `Salta` at 1 when it has no row.
const output::Lettura_Codice* articoloTrovato(platform::Ambiente& ambiente, const QString& scuola,
                                              long Id_Num, output::Lettura_Codice& letta, int& Salta) {
  const output::Lettura_Codice& l = articoloSuOrigine(ambiente, scuola, Id_Num, letta);
  // A complete read found its row: only an incomplete one is asked for its error.
  if (!l.completa() && l.numeroErrore(0) == platform::codici::NessunRecordCorrente) {
    Salta = 1;
    return nullptr;
  }
  // An incomplete read with any other error is passed on as it is, with `Salta` unchanged.
  return &l;
}

}  // namespace

// `Tp` 0 or 1 puts the category in `Cat_Id`, 2 the description; any other value leaves it alone.
// `Salta` becomes 1 only for a missing row: after an error that was shown it is still 0.
void Leggi_Id_Articolo_Su_Origine(platform::Ambiente& ambiente, const QString& scuola, int Tp, int& Salta,
                                  long Id_Num, QString& Cat_Id) {
  Salta = 0;
  try {
    output::Lettura_Codice letta;
    const output::Lettura_Codice* trovata = articoloTrovato(ambiente, scuola, Id_Num, letta, Salta);
    if (trovata == nullptr) return;
    const output::Lettura_Codice& l = *trovata;
    if (Tp == 0 || Tp == 1)
      Cat_Id = l.testo(0);
    else if (Tp == 2)
      Cat_Id = l.testo(1);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Articolo_Su_Origine"), e);
  }
}

// Gets category and description from one read. With no row, both keep the caller's text and
// `Salta` is 1.
void Leggi_Articolo_Su_Origine(platform::Ambiente& ambiente, const QString& scuola, long Id_Num, int& Salta,
                               QString& Categoria, QString* Descrizione) {
  Salta = 0;
  bool categoriaLetta = false;
  try {
    output::Lettura_Codice letta;
    const output::Lettura_Codice* trovata = articoloTrovato(ambiente, scuola, Id_Num, letta, Salta);
    if (trovata == nullptr) return;
    const output::Lettura_Codice& l = *trovata;
    Categoria = l.testo(0);
    // Set only once the category is out, so that the handler knows which of the two texts failed.
    // If it was the description, asking for it again is pointless.
    categoriaLetta = true;
    if (Descrizione != nullptr) *Descrizione = l.testo(1);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Articolo_Su_Origine"), e);
    // Where the category failed, the description is asked on its own, as a read of it alone would be.
    if (Descrizione != nullptr && !categoriaLetta) {
      // Local variables keep the second attempt away from the caller's `Salta`, and from its
      // description when no row is found.
      int salta = 0;
      QString descrizione;
      Leggi_Id_Articolo_Su_Origine(ambiente, scuola, 2, salta, Id_Num, descrizione);
      if (salta == 0) *Descrizione = descrizione;
    }
  }
}

}  // namespace inventory
