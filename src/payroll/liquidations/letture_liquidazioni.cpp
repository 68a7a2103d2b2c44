/*
 * Turns the ids stored on a liquidation into the texts that the print and the files show, and
 * finds the position of an employee's region or municipality in the F24 lists. Most lookups pass
 * through one helper that reads a single row by its key through the shared read memo and reports
 * failures under the lookup's own name. The employee lookup has a path of its own, since it is
 * asked for many times in a run: kept texts first, then the run's shared employee row, then the
 * ordinary read. The F24 searches build on it, going from the current summary to the employee, to
 * the municipality code and to a label. Platform errors end here as messages, so callers must
 * judge the outcome by the text or position they get back.
 */
#include "payroll/liquidations/letture_liquidazioni.h"

#include "output/memo_letture.h"
#include "payroll/letture_stipendi.h"
#include "payroll/liquidations/qvstexli.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <QHash>

#include <array>
#include <functional>

namespace payroll::liquidations {

namespace {

// Reads the columns of the row of `tabella` whose `chiave` is `id` and hands them to `prendi`; the
// error of a missing row or of the read goes to the procedure's message, `descr` untouched.
void letturaLiquidazioni(platform::Ambiente& ambiente, const QString& nomeSub, const QString& tabella,
                         const QString& chiave, const QString& id, const QStringList& colonne,
                         const std::function<void(const output::Lettura_Codice&)>& prendi) {
  // The callback runs inside the try, so an error raised while it takes a column is reported too.
  // Exceptions of other types pass through to the caller.
  try {
    const output::Lettura_Codice rs =
        output::memo_letture(ambiente).leggi(ambiente.connessione(), tabella, {chiave}, {id}, colonne);
    prendi(rs);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  }
}

// The columns of the employee's read, the same for every kind so that one read serves them all.
const QStringList& colonneDipendente() {
  // The lookup picks these columns by position, 0 to 5, so a new column belongs at the end; a
  // change of order would silently swap the texts.
  static const QStringList colonne{QStringLiteral("fs_dip_cogn"),     QStringLiteral("fs_dip_nome"),
                                   QStringLiteral("fs_dip_cod_fisc"), QStringLiteral("fs_dip_doc_ata"),
                                   QStringLiteral("fs_dip_estr_amm"), QStringLiteral("fs_dip_com_fis")};
  return colonne;
}

// The region or municipality label of the current employee; false when there is none to count.
bool etichettaComuneSidi(QVSTEXLI& finestra, bool regione, QString& etichetta) {
  platform::Ambiente& ambiente = finestra.ambiente();
  const QString dipendente = finestra.Stato.Gen.text(QStringLiteral("fs_rst_dip_id"));
  QString comune;
  // Kind 4 gives the employee's municipality code, or an empty text if the lookup failed, which
  // the next test treats as no code.
  Leggi_Id_Dipendente(ambiente, dipendente, comune, 4);
  // A code of blanks is no code: nothing to look up, nothing to say.
  if (comune.trimmed().isEmpty()) return false;
  const output::Lettura_Codice rs = output::memo_letture(ambiente).leggi(
      ambiente.connessione(), QStringLiteral("tb_usr_comuni_Sidi"), {QStringLiteral("COD_COM")}, {comune},
      {QStringLiteral("COD_COM"), QStringLiteral("Des_Com"), QStringLiteral("COD_REG"),
       QStringLiteral("DES_REG")});
  // A missing municipality is tested for by number, so that the message can name both the code and
  // the employee; other errors surface when the texts are taken and go to the caller's catch.
  if (rs.numeroErrore(0) == platform::codici::NessunRecordCorrente) {
    QString cognome;
    // A second read is needed because the first one gave the municipality code alone. If it fails,
    // the message still appears, with an empty surname.
    letturaLiquidazioni(ambiente, QStringLiteral("Leggi_Id_Dipendente"), QStringLiteral("tb_cnl_dip"),
                        QStringLiteral("fs_dip_id"), dipendente, colonneDipendente(),
                        [&](const output::Lettura_Codice& d) { cognome = d.testo(0); });
    ambiente.host().messageBox(QStringLiteral("Attenzione il codice <") + comune +
                                   QStringLiteral("> indicato sul dipendente <") + cognome +
                                   QStringLiteral("> non esiste nella tabella dei Comuni"),
                               platform::mb::Critical);
    return false;
  }
  // Code and name are joined with a dash, so code "A1" with name "Alfa" gives "A1-Alfa". This
  // label is what the F24 list is searched by, so both parts matter for a match.
  etichetta =
      regione ? rs.testo(2) + QLatin1Char('-') + rs.testo(3) : rs.testo(0) + QLatin1Char('-') + rs.testo(1);
  return true;
}

}  // namespace

// The five values are taken as the recordset holds them, without conversion to text; their order
// must match the fields of the key type.
Chiave_Riepilogo Chiave_Del_Riepilogo(const platform::db::Recordset& Gen) {
  return {Gen.value(QStringLiteral("fs_rst_dip_id")), Gen.value(QStringLiteral("fs_rst_anno")),
          Gen.value(QStringLiteral("fs_rst_mese")), Gen.value(QStringLiteral("fs_rst_istl_id")),
          Gen.value(QStringLiteral("fs_rst_strl_id"))};
}

namespace {

// The kinds of text of the employee lookup (see Leggi_Id_Dipendente).
constexpr int kTipi_Testo_Dipendente = 5;
// One table per kind, from employee id to finished text. It is held by the read memo for the run,
// so a change made to an employee meanwhile is not seen for a text already kept.
struct Testi_Dipendenti_Della_Corsa {
  std::array<QHash<QString, QString>, kTipi_Testo_Dipendente> perTipo;
};

}  // namespace

void Leggi_Id_Dipendente(platform::Ambiente& ambiente, const QString& id, QString& descr, int tipo) {
  // Emptied first, so a failed lookup gives an empty text and not the one of the employee before.
  descr.clear();
  const auto prendi = [&](const output::Lettura_Codice& rs) {
    switch (tipo) {
      case 0: descr = rs.testo(0).trimmed() + QLatin1Char(' ') + rs.testo(1).trimmed(); break;
      case 1: descr = rs.testo(2).trimmed(); break;
      case 2: descr = rs.testo(3); break;
      case 3: descr = rs.testo(4); break;
      case 4: descr = rs.testo(5); break;
      // A kind outside 0 to 4 gives no text, but a column is still read so that an error held by
      // the result can come out.
      default: rs.valore(0); break;
    }
  };
  // Inside a run every employee is read once, with the payroll's other lookups of him; the texts
  // given without a message are kept by kind, as each amount of his summaries asks for them again.
  Testi_Dipendenti_Della_Corsa* testi =
      tipo >= 0 && tipo < kTipi_Testo_Dipendente
          ? output::memo_letture(ambiente).dellaCorsa<Testi_Dipendenti_Della_Corsa>()
          : nullptr;
  // The pointer is null outside a run or for an unknown kind, so the array is never indexed with a
  // kind beyond its range.
  if (testi != nullptr)
    if (const auto dato = testi->perTipo[std::size_t(tipo)].constFind(id);
        dato != testi->perTipo[std::size_t(tipo)].constEnd()) {
      descr = *dato;
      return;
    }
  // An empty optional means there is no shared row to use, and the ordinary read at the end takes
  // over.
  if (const std::optional<output::Lettura_Codice> letta =
          payroll::Dipendente_Della_Corsa(ambiente, id, colonneDipendente())) {
    try {
      prendi(*letta);
      // Kept only after the text was taken without an error: a failing id is tried again, and
      // reported again, at each request. An employee found with a blank field is kept as blank.
      if (testi != nullptr) testi->perTipo[std::size_t(tipo)].insert(id, descr);
    } catch (const platform::Errore& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Dipendente"), e);
    }
    return;
  }
  letturaLiquidazioni(ambiente, QStringLiteral("Leggi_Id_Dipendente"), QStringLiteral("tb_cnl_dip"),
                      QStringLiteral("fs_dip_id"), id, colonneDipendente(), prendi);
}

// The text is not emptied beforehand here: on an error the caller keeps what it passed in, so it
// should start from an empty one. The same holds for the other lookups that go straight to the
// helper.
void Leggi_Id_Gruppo_Liq(platform::Ambiente& ambiente, const QString& id, QString& descr) {
  letturaLiquidazioni(ambiente, QStringLiteral("Leggi_Id_Gruppo_Liq"), QStringLiteral("tb_sti_cod_liq"),
                      QStringLiteral("fs_cod_liq_id"), id, {QStringLiteral("fs_cod_liq_des")},
                      [&](const output::Lettura_Codice& rs) { descr = rs.testo(0); });
}

// Gives id and description joined by a dash: "T1" with "Alfa" becomes "T1-Alfa". The id is taken
// from the row, not from the argument.
void Leggi_Id_Tipo_Nomina(platform::Ambiente& ambiente, const QString& id, QString& descr) {
  letturaLiquidazioni(
      ambiente, QStringLiteral("Leggi_Id_Tipo_Nomina"), QStringLiteral("tb_per_tnom"),
      QStringLiteral("fs_tnom_id"), id, {QStringLiteral("fs_tnom_id"), QStringLiteral("fs_tnom_desc")},
      [&](const output::Lettura_Codice& rs) { descr = rs.testo(0) + QLatin1Char('-') + rs.testo(1); });
}

void Leggi_Id_Qual_Retrib(platform::Ambiente& ambiente, const QString& id, QString& descr) {
  letturaLiquidazioni(
      ambiente, QStringLiteral("Leggi_Id_Qual_Retrib"), QStringLiteral("tb_cnl_cod_qual"),
      QStringLiteral("fs_qual_id"), id, {QStringLiteral("fs_qual_id"), QStringLiteral("fs_qual_desc")},
      [&](const output::Lettura_Codice& rs) { descr = rs.testo(0) + QLatin1Char('-') + rs.testo(1); });
}

// Unlike the lookups through the helper, a missing structure is accepted in silence and gives an
// empty text; other platform errors are still shown.
void Leggi_Id_Strutt_Retr(platform::Ambiente& ambiente, const QString& id, QString& descr) {
  descr.clear();
  try {
    const output::Lettura_Codice rs = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_sti_stru_liq"), {QStringLiteral("fs_strl_id")}, {id},
        {QStringLiteral("fs_strl_des")}, true, true);
    // The missing row must be ruled out before the text is taken, or it would end in the catch and
    // raise a message.
    if (rs.numeroErrore(0) != platform::codici::NessunRecordCorrente) descr = rs.testo(0);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Strutt_Retr"), e);
  }
}

void Leggi_Id_Voce_Retrib(platform::Ambiente& ambiente, const QString& id, QString& descr) {
  letturaLiquidazioni(ambiente, QStringLiteral("Leggi_Id_Voce_Retrib"), QStringLiteral("tb_sti_voci_retr"),
                      QStringLiteral("fs_vret_id"), id, {QStringLiteral("fs_vret_des")},
                      [&](const output::Lettura_Codice& rs) { descr = rs.testo(0); });
}

// Kind 0 gives the description; any other kind gives the percentage column, as text.
void Leggi_Id_Assenza(platform::Ambiente& ambiente, const QString& id, int tipo, QString& descr) {
  letturaLiquidazioni(ambiente, QStringLiteral("Leggi_Id_Assenza"), QStringLiteral("tb_sti_ass"),
                      QStringLiteral("fs_ass_id"), id,
                      {QStringLiteral("fs_ass_des"), QStringLiteral("fdc_ass_perc")},
                      [&](const output::Lettura_Codice& rs) { descr = rs.testo(tipo == 0 ? 0 : 1); });
}

void Leggi_Id_Livello(platform::Ambiente& ambiente, const QString& id, QString& descr) {
  letturaLiquidazioni(ambiente, QStringLiteral("Leggi_Id_Livello"), QStringLiteral("tb_cnl_cod_liv"),
                      QStringLiteral("fs_liv_id"), id, {QStringLiteral("fs_liv_desc")},
                      [&](const output::Lettura_Codice& rs) { descr = rs.testo(0); });
}

// Kind 0 gives the description and any other kind the liquidation's type column; both come from
// the same read.
void Leggi_Id_Liquidazione(platform::Ambiente& ambiente, const QString& id, int tipo, QString& descr) {
  letturaLiquidazioni(ambiente, QStringLiteral("Leggi_Id_Liquidazione"), QStringLiteral("tb_sti_liq"),
                      QStringLiteral("fs_liq_id"), id,
                      {QStringLiteral("fs_liq_des"), QStringLiteral("fs_liq_tip_liq")},
                      [&](const output::Lettura_Codice& rs) { descr = rs.testo(tipo == 0 ? 0 : 1); });
}

// The position stays 0 when there is no label or when an error occurs, so the caller can take 0 as
// nothing to count. The labels and their amounts are passed together because they are parallel
// lists.
void Cerca_Id_Regione(QVSTEXLI& finestra, int& posizione) {
  posizione = 0;
  try {
    QString etichetta;
    if (!etichettaComuneSidi(finestra, true, etichetta)) return;
    posizione = Posizione_F24(finestra.Stato.Regioni_F24, finestra.Stato.Importi_Regioni_F24, etichetta);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(finestra.ambiente(), QStringLiteral("Cerca_Id_Regione"), e);
  }
}

// Works as the region search does, but with the municipality's own code and name and its own pair
// of lists, so the two sets of positions are not interchangeable.
void Cerca_Id_comune(QVSTEXLI& finestra, int& posizione) {
  posizione = 0;
  try {
    QString etichetta;
    if (!etichettaComuneSidi(finestra, false, etichetta)) return;
    posizione = Posizione_F24(finestra.Stato.Comuni_F24, finestra.Stato.Importi_Comuni_F24, etichetta);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(finestra.ambiente(), QStringLiteral("Cerca_Id_comune"), e);
  }
}

}  // namespace payroll::liquidations
