// The SIDI codes of the liquidation window: the liquidation type of a pay summary, the code of each
// amount, and the summaries of the closing page that every amount feeds.

#include "payroll/liquidations/trascodifica_sidi.h"

#include "output/memo_letture.h"
#include "payroll/liquidations/letture_liquidazioni.h"
#include "payroll/liquidations/qvstexli.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <cmath>

namespace payroll::liquidations {

namespace {

// Turns the program's settlement and withholding codes into SIDI codes and sums each amount into
// the summaries of the closing page. `Tipo_Sidi_Liquidazione` settles whether the pay summary in
// hand is taken and with which type, starting from its first settlement;
// `Importo_Sidi_Liquidazione` then handles one amount at a time. The work on an amount is done in
// `Legge_Id_Ritenuta_Sidi`, which looks its code up and, whatever the outcome, adds it to the
// run's state. The lookups set `Salta` to 1 at the start and to 0 only on success, so an error
// reads as "not found".
const QString kTitoloTrascodifica = QStringLiteral("GENERA FILE LIQUIDAZIONI");

bool inCodiciSidi(const QString& codice, std::initializer_list<const char*> elenco) {
  for (const char* c : elenco)
    if (codice == QLatin1String(c)) return true;
  return false;
}

}  // namespace

// Gives the row of the personnel summary and the F24 slot of an amount. Row -1 keeps it out of
// every summary, row 0 puts it in the total alone, and slot 0 means no F24 amount. Group "RD" with
// code "0016" gives row 2 and slot 4; with a code not listed it gives row 2 and no slot.
Classe_Importo_Sidi Classifica_Importo_Sidi(const QString& gruppo, const QString& codice, bool estraneo) {
  if (gruppo == QLatin1String("LD")) return {-1, 0};
  if (gruppo == QLatin1String("NT")) return {1, 0};
  if (gruppo == QLatin1String("RD")) {
    if (inCodiciSidi(codice, {"0016", "0017", "0019"})) return {2, 4};
    if (inCodiciSidi(codice, {"0001", "0010"})) return {2, 9};
    if (inCodiciSidi(codice, {"0006", "0020"})) return {2, 11};
    if (codice == QLatin1String("0009")) return {2, 6};
    if (codice == QLatin1String("0022")) return {2, 10};
    if (codice == QLatin1String("0018")) return {2, 8};
    return {2, 0};
  }
  if (gruppo == QLatin1String("ER")) {
    if (codice == QLatin1String("0009")) return {3, 6};
    if (codice == QLatin1String("0015")) return {3, 7};
    // Being an outsider changes only the slot, 2 instead of 1; the row is 3 either way.
    return {3, estraneo ? 2 : 1};
  }
  if (gruppo == QLatin1String("EX")) return {4, 0};
  if (gruppo == QLatin1String("SI")) return {5, 0};
  if (gruppo == QLatin1String("RI")) {
    if (codice == QLatin1String("0003")) return {6, 5};
    if (inCodiciSidi(codice, {"0001", "0010"})) return {7, 9};
    if (codice == QLatin1String("0022")) return {7, 10};
    if (codice == QLatin1String("0002")) return {8, 3};
    if (inCodiciSidi(codice, {"0016", "0017", "0019"})) return {8, 4};
    if (codice == QLatin1String("0018")) return {9, 8};
    if (inCodiciSidi(codice, {"0023", "0024", "0025"})) return {10, 0};
  }
  // Outside the classification: counted once, in the total of its kind, so that the closing page's
  // spending and withholdings agree with its rows.
  return {0, 0};
}

// The outsider mark is tested first and wins over "D" and "A". The result 0 means an unknown kind,
// whose amounts reach no personnel summary.
int Tipo_Personale_Sidi(const QString& docAta, const QString& estraneo) {
  if (estraneo == QLatin1String("S")) return 3;
  if (docAta == QLatin1String("D")) return 1;
  if (docAta == QLatin1String("A")) return 2;
  return 0;
}

double Numero_Importo_Sidi(const QString& importo) {
  QString testo = importo.trimmed();
  // A comma marks the decimals, and only then are points taken as thousands separators: "1.234,56"
  // reads as 1234.56, while "1234.56" keeps its point as the decimal one.
  if (testo.contains(QLatin1Char(','))) {
    testo.remove(QLatin1Char('.'));
    testo.replace(QLatin1Char(','), QLatin1Char('.'));
  }
  bool ok = false;
  const double numero = platform::text::toDouble(testo, &ok);
  // Blank or unreadable text and infinite values count as 0, so they cannot spoil a running total.
  return ok && std::isfinite(numero) ? numero : 0.0;
}

void Legge_Id_Prima_Liquidazione(QVSTEXLI& finestra, int& Salta, QString& Cod_Liq) {
  Salta = 1;
  Cod_Liq.clear();
  try {
    if (finestra.Stato.Gen.eof()) return;
    const Chiave_Riepilogo k = Chiave_Del_Riepilogo(finestra.Stato.Gen);
    // The first settlement is the one of the lowest code, whatever order the rows were stored in.
    // Inside a run the settlements of the summary's month are read once, for all its summaries.
    std::optional<platform::db::Recordset> delMese = output::Righe_Della_Corsa(
        finestra.ambiente(),
        QStringLiteral("SELECT fs_rsp_dip_id, fs_rsp_istl_id, fs_rsp_strl_id, fi_rsp_id, fs_rsp_liq_id FROM "
                       "tb_sti_rsp_mas WHERE fs_rsp_anno = ? AND fs_rsp_mese = ? ORDER BY fs_rsp_dip_id, "
                       "fs_rsp_istl_id, fs_rsp_strl_id, fs_rsp_liq_id, fi_rsp_id"),
        QStringLiteral("tb_sti_rsp_mas"), {"fs_rsp_dip_id", "fs_rsp_istl_id", "fs_rsp_strl_id"},
        {k.dipendente, k.scuola, k.struttura}, {k.anno, k.mese});
    // Both reads sort a summary's settlements by settlement code and then by `fi_rsp_id`, so the
    // first row is the same whether or not the run's read could answer. A change to one order must
    // be made in the other.
    platform::db::Recordset rs =
        delMese ? std::move(*delMese)
                : finestra.ambiente().connessione().query(
                      QStringLiteral("SELECT fs_rsp_liq_id FROM tb_sti_rsp_mas WHERE fs_rsp_dip_id = ? AND "
                                     "fs_rsp_anno = ? AND fs_rsp_mese = ? AND fs_rsp_istl_id = ? AND "
                                     "fs_rsp_strl_id = ? ORDER BY fs_rsp_liq_id, fi_rsp_id"),
                      {k.dipendente, k.anno, k.mese, k.scuola, k.struttura});
    if (rs.eof()) return;
    Cod_Liq = rs.text(QStringLiteral("fs_rsp_liq_id"));
    // Set only after the code has been read, so an error on the way leaves the summary without a
    // settlement.
    Salta = 0;
  } catch (const platform::Errore& e) {
    if (e.numero() != platform::codici::NessunRecordCorrente)
      shell::Mostra_Errore_Sub(finestra.ambiente(), QStringLiteral("Legge_Id_Prima_Liquidazione"), e);
  }
}

void Legge_Id_Liquidaz_Sidi(QVSTEXLI& finestra, int& Salta, const QString& Cod_Liq, QString& Cd_Liq_Sidi) {
  Salta = 1;
  Cd_Liq_Sidi.clear();
  platform::Ambiente& ambiente = finestra.ambiente();
  try {
    const output::Lettura_Codice rs = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_sti_trasc_liq"), {QStringLiteral("FS_LIQ_ID_VOV")}, {Cod_Liq},
        {QStringLiteral("PRG_TPO_LIQ_SID")}, true, true);
    if (!rs.completa()) return;
    Cd_Liq_Sidi = rs.testo(0);
    Salta = 0;
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Legge_Id_Liquidaz_Sidi"), e);
  }
}

// Does two separate jobs: it finds the SIDI code for the caller and adds the amount to the F24 and
// personnel summaries. The second is done even when no code is found, and it adds up at each call,
// so it must be called once per amount.
void Legge_Id_Ritenuta_Sidi(QVSTEXLI& finestra, int& Salta, const QString& Tip_Rit, const QString& Cod_Rit,
                            const QString& Val_Campo, QString& Cod_Rit_Sidi) {
  platform::Ambiente& ambiente = finestra.ambiente();
  Stato_Run_Liquidazioni& s = finestra.Stato;
  Salta = 1;
  // An amount without transcoding never carries the code of the amount before it.
  Cod_Rit_Sidi.clear();
  try {
    const output::Lettura_Codice rs = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_sti_trasc_rit"),
        {QStringLiteral("FS_RIT_TPO_VOV"), QStringLiteral("FS_RIT_ID_VOV")}, {Tip_Rit, Cod_Rit},
        {QStringLiteral("Prg_Rit_Sid")}, true, true);
    if (rs.completa()) {
      Cod_Rit_Sidi = rs.testo(0);
      Salta = 0;
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Legge_Id_Ritenuta_Sidi"), e);
  }
  // A `try` of its own, so that a failed code lookup does not keep the amount out of the
  // summaries.
  try {
    const QString dipendente = s.Gen.text(QStringLiteral("fs_rst_dip_id"));
    QString docAta;
    QString estraneo;
    Leggi_Id_Dipendente(ambiente, dipendente, docAta, 2);
    Leggi_Id_Dipendente(ambiente, dipendente, estraneo, 3);
    const int tipo = Tipo_Personale_Sidi(docAta, estraneo);
    const Classe_Importo_Sidi classe = Classifica_Importo_Sidi(Tip_Rit, Cod_Rit, estraneo == QLatin1String("S"));
    // Group "LD" stops here, before any sum is touched.
    if (classe.riga < 0) return;
    const double importo = Numero_Importo_Sidi(Val_Campo);
    // Slots run from 0 to 11, and slot 0 is the grand total: an amount of 100 in slot 4 adds 100
    // to both.
    if (s.Totali_F24.size() < 12) s.Totali_F24.resize(12, 0.0);
    if (classe.slot >= 1) {
      s.Totali_F24[std::size_t(classe.slot)] += importo;
      s.Totali_F24[0] += importo;
      int posizione = 0;
      // Slots 6 and 7 are also split by region and by municipality. Positions count from 1, hence
      // the - 1, and 0 means not found: the amount then stays in the slot and the grand total but
      // appears in no single region or municipality.
      if (classe.slot == 6) {
        Cerca_Id_Regione(finestra, posizione);
        if (posizione > 0) s.Importi_Regioni_F24[std::size_t(posizione - 1)] += importo;
      } else if (classe.slot == 7) {
        Cerca_Id_comune(finestra, posizione);
        if (posizione > 0) s.Importi_Comuni_F24[std::size_t(posizione - 1)] += importo;
      }
    }
    // Placed after the F24 sums, so an employee of unknown kind still counts there and is missing
    // only from the summaries by personnel.
    if (tipo == 0) return;
    auto& righe = s.Progressivi_Mod_M[std::size_t(tipo)];
    if (classe.riga > 0) {
      // With the option ticked, slot 10 moves to row 7: code "0022" of group "RD" goes there
      // instead of to row 2, while in group "RI" it is in row 7 already.
      const int riga = finestra.Rit_Tfr_Su_Stato.isTicked() && classe.slot == 10 ? 7 : classe.riga;
      righe[std::size_t(riga)] += importo;
    }
    righe[0] += importo;
  } catch (const platform::Errore& e) {
    // Having no current pay summary is not reported: there is simply nobody to credit the amount
    // to.
    if (e.numero() != platform::codici::NessunRecordCorrente)
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Legge_Id_Ritenuta_Sidi"), e);
  }
}

// Returns whether the row is taken, dropped or ends the run. A summary without a settlement is
// dropped silently; one whose settlement has no SIDI type is dropped or ends the run as the user
// answers. `Tipo_Liq_Sidi` and `Des_Liq_Sidi` are both up to date only when the row is taken.
Esito_Riga Tipo_Sidi_Liquidazione(QVSTEXLI& finestra) {
  Stato_Run_Liquidazioni& s = finestra.Stato;
  platform::Ambiente& ambiente = finestra.ambiente();
  int salta = 0;
  QString liquidazione;
  Legge_Id_Prima_Liquidazione(finestra, salta, liquidazione);
  if (salta == 1) return Esito_Riga::Scarta;
  Legge_Id_Liquidaz_Sidi(finestra, salta, liquidazione, s.Tipo_Liq_Sidi);
  if (salta == 1) {
    QString nome;
    QString descrizione;
    Leggi_Id_Dipendente(ambiente, s.Gen.text(QStringLiteral("fs_rst_dip_id")), nome, 0);
    Leggi_Id_Liquidazione(ambiente, liquidazione, 0, descrizione);
    const int risposta = finestra.host().messageBox(
        QStringLiteral("Attenzione la liquidazione <") + liquidazione + QLatin1Char('-') + descrizione +
            QStringLiteral("> relativa a <") + nome +
            QStringLiteral("> non è trascodificata e pertanto verrà scartata. Vuoi proseguire con il Lavoro ?"),
        platform::mb::YesNo, kTitoloTrascodifica);
    return risposta == platform::mb::Yes ? Esito_Riga::Scarta : Esito_Riga::Termina;
  }
  const int da = finestra.Lista_Liq_Sidi.listIndex();
  const int a = finestra.Lista_Liq_FI.listIndex();
  // With both lists on their first entry (0 and 0) nothing is replaced, and -1, no selection, in
  // either list rules it out as well. Positions 0 and 3 do replace.
  if (da + a != 0 && da >= 0 && a >= 0) {
    const auto tipoVoce = [](const platform::ComboBox& lista) {
      return int(shell::Valore_Iniziale(lista.list(lista.listIndex()).left(2)));
    };
    // The types are compared as numbers taken from the first two characters of the entry, so "07"
    // matches a type stored as "7".
    if (tipoVoce(finestra.Lista_Liq_Sidi) == int(shell::Valore_Iniziale(s.Tipo_Liq_Sidi))) {
      // The new type is written without leading zeros: "07" is stored as "7".
      s.Tipo_Liq_Sidi = QString::number(tipoVoce(finestra.Lista_Liq_FI));
      ++s.Scritture_Variate;
    }
  }
  // Read after the replacement, so that the description belongs to the type finally used.
  s.Des_Liq_Sidi = finestra.Descrizione_Tipo_Sidi(s.Tipo_Liq_Sidi);
  return Esito_Riga::Prendi;
}

// Excludes a summary whose first settlement is of type "F", and also one with no settlement or
// whose settlement could not be read.
bool Stipendio_Da_Escludere(QVSTEXLI& finestra) {
  int salta = 0;
  QString liquidazione;
  Legge_Id_Prima_Liquidazione(finestra, salta, liquidazione);
  if (salta == 1) return true;
  QString tipo;
  Leggi_Id_Liquidazione(finestra.ambiente(), liquidazione, 1, tipo);
  return tipo == QLatin1String("F");
}

// The lookup comes before the test of the mode because it also feeds the summaries, which both
// modes need. An amount without a code is announced to the user and left out of the file, yet
// remains in those summaries.
void Importo_Sidi_Liquidazione(QVSTEXLI& finestra, const QString& gruppo, const QString& codice,
                               const QString& importo, const QString& avviso) {
  int salta = 0;
  QString codiceSidi;
  Legge_Id_Ritenuta_Sidi(finestra, salta, gruppo, codice, importo, codiceSidi);
  // Mode "P" gathers the summaries and writes nothing to the SIDI file.
  if (finestra.Modo_Esecuzione() != Modo_Prospetto) return;
  const QString dipendente = finestra.Stato.Gen.text(QStringLiteral("fs_rst_dip_id"));
  if (salta == 0) {
    if (finestra.estensioni().File_Sidi) finestra.estensioni().File_Sidi(finestra, 2, dipendente, codiceSidi, importo);
    return;
  }
  QString nome;
  Leggi_Id_Dipendente(finestra.ambiente(), dipendente, nome, 0);
  // The employee's name is put between `avviso` and a closing ">", so the caller's text has to end
  // with the matching "<".
  finestra.host().messageBox(avviso + nome + QStringLiteral("> non è trascodificato. La voce non verrà rilevata"),
                             platform::mb::Exclamation, kTitoloTrascodifica);
}

}  // namespace payroll::liquidations
