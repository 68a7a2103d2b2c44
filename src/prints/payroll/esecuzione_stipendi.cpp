// The run of the payroll print: the checks of "&OK", the passes and the record loop with its
// filter.

#include "output/dispositivo.h"
#include "output/memo_letture.h"
#include "payroll/sezioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/ordine_qui.h"
#include "platform/db/posizioni_campi.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "prints/payroll/qvststst.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QScopeGuard>

namespace prints::payroll {

using ::payroll::Leggi_Id_Dipendente;
using ::payroll::Leggi_Id_Strutt_Retr;
using ::payroll::Sezione_Generale;
using ::payroll::Sezione_Periodi;
using ::payroll::Sezione_Ritenute;
using ::payroll::Sezione_Tfr;
using ::payroll::Sezione_Voci;

namespace {

// Entry 0 is the general part and entry 1 the withholdings, the same numbers as the passes of
// Tasto_CmdOk, which uses the pass as index. Both lists are built once and shared.
const QStringList& Stampe_Standard(bool tabella) {
  static const QStringList liquidazione = {
      QStringLiteral("|**TABELLA DI LIQUIDAZIONE PARTE "
                     "GENERALE**|0001060708091112131415161718192021232425|||070814|||1|0|"),
      QStringLiteral("|**TABELLA DI LIQUIDAZIONE - RITENUTE**|0001|000701041213021621|000204||||1|0|")};
  static const QStringList registro = {
      QStringLiteral("|**REGISTRO STIPENDI PARTE "
                     "GENERALE**|00292607080911101213141516171819062021232425|||070814|||1|1|"),
      QStringLiteral("|**REGISTRO STIPENDI - RITENUTE**|0029|000701041213021621|000204||||1|1|")};
  return tabella ? liquidazione : registro;
}

// Width strings for the areas 0 to 3, in that order; a predefined print copies them over the
// window's own.
const std::array<QString, 4> kLarghezzeStandard = {
    QStringLiteral("03202004200203030303030302090809080905080708050908080230101009101010101010101600"),
    QStringLiteral("08070707070707041010"), QStringLiteral("201006071010102009050808080804"),
    QStringLiteral("03050220303010101010")};

// The first n characters of `nome` in capitals, n the length of `limite`.
QString inizio(const QString& nome, const QString& limite) {
  // Only the name is put in capitals; the bound is compared as it stands.
  return nome.left(limite.size()).toUpper();
}

// Outside the surname range: before `da` or after `a` (an empty bound is no bound).
bool fuoriIntervallo(const QString& nome, const QString& da, const QString& a) {
  // The name is cut to the length of the bound, so both bounds are inclusive for names that begin
  // with them: with "BE" as the upper one, a name starting with "Bel" is cut to "BE", is not
  // greater and stays in.
  if (!da.isEmpty() && inizio(nome, da) < da) return true;
  if (!a.isEmpty() && inizio(nome, a) > a) return true;
  return false;
}

}  // namespace

// Checks the choices, opens the device and runs one pass, or two for a predefined print sent to
// the printer. A failed check explains itself and returns, in most cases after moving the focus to
// the control concerned. The kept reads and the employee's rows are released on every way out,
// early returns and exceptions included, because objects of this scope own the clean-up.
void QVSTSTST::Tasto_CmdOk() {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  const auto mostra = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  const auto rigaDopoRiga = [](const QStringList& righe) {
    QString testo;
    for (const QString& r : righe) testo += r + shell::ACapo;
    return testo;
  };
  // The code tables and catalogues read in the run are kept until its end.
  output::Memo_Letture::Corsa memoDellaCorsa(ambiente_);
  // An employee's rows kept by the sections share the run's reads of the year: they go with them.
  const auto liberaDettagli = qScopeGuard([this] { Dettagli_Corsa = {}; });
  try {
    setStatusText(QString());
    // Cleared at the start, so that values left by an earlier run are not carried into this one.
    d.Tipo_Carattere_Richiesto.clear();
    Solo_Servizi_Utili = 0;
    Solo_Scuole_Dipendenti = 0;

    // This mode writes to the summaries, so any answer but Yes ends the run before a record is
    // read.
    if (Aggiorna == 1) {
      host().beep();
      const QString domanda = rigaDopoRiga(
          {QStringLiteral("Con la funzione <Aggiorna campi> la procedura esegue le seguenti operazioni"),
           QStringLiteral("sul Riepilogo, <sezione scaglioni>, delle retribuzioni selezionate:"),
           QStringLiteral("1 - Forza L'<Imponibile Fiscale Netto> = all'<Imponibile fiscale Lordo>"),
           QStringLiteral(
               "2 - Forza a 0 tutte le <Deduzioni> di Imposta applicate, non previste per l'anno 2007 "),
           QStringLiteral("3 - Calcola L'<Imposta Lorda> pari al 23% dell'<Imponibile Fiscale Netto>"),
           QStringLiteral(
               "4 - Forza Le <Detrazioni Applicate> = a <Imposta lorda> - <Imposta Netta Trattenuta>"),
           QStringLiteral("L'operazione va eseguita <ESCLUSIVAMENTE> sulle retribuzioni dell'anno 2007"),
           QStringLiteral("calcolate con la applicazione delle <DEDUZIONI> al posto delle <DETRAZIONI>."),
           QStringLiteral("Prima di proseguire si raccomanda di fare le copie del Data Base di Voved."),
           QStringLiteral("Confermi l 'Operazione ?")});
      if (host().messageBox(domanda, platform::mb::YesNo, QStringLiteral("Attenzione!")) != platform::mb::Yes)
        return;
    }
    if (Conguaglio.isTicked()) {
      // The working list holds two characters per code, so eight characters are the first four
      // codes: description and amount in this order, then 02 and 03 in either order. "0001030208"
      // passes, while a list with the same codes further on is refused.
      const QString prime = Arrays.Campi_In_Stampa[Sezione_Voci].left(8);
      if (prime != QLatin1String("00010203") && prime != QLatin1String("00010302")) {
        host().beep();
        mostra(rigaDopoRiga(
            {QStringLiteral(
                 "La funzione <Conguaglio> richiede che siano state selezionate, oltre alle voci che si "
                 "ritengono utili,"),
             QStringLiteral("le seguenti voci dalla sezione <PARZIALI> Dettaglio/Voci Retributive:"),
             QStringLiteral("- Descrizione Voce retributiva"), QStringLiteral("- Importo voce retributiva"),
             QStringLiteral("- Importo Riduzioni su Voce"), QStringLiteral("- Giorni/Ore liquidate")}));
        Conguaglio.setFocus();
        return;
      }
    }
    const QString da = Cod_In.text();
    const QString a = Cod_Fi.text();
    // The final bound is cut to the length of the initial one before comparing. "CA" with "C" is
    // refused, and so is an initial bound without a final one, as an empty text sorts before it. A
    // final bound alone passes.
    if ((!da.isEmpty() || !a.isEmpty()) && a.left(da.size()) < da) {
      mostra(QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale") + shell::ACapo);
      Cod_In.setFocus();
      return;
    }
    if (A_Mese_Sel.listIndex() < Da_Mese_Sel.listIndex()) {
      host().beep();
      mostra(
          QStringLiteral("Il mese finale non può essere superiore al mese iniziale. Impossibile proseguire") +
          shell::ACapo);
      A_Mese_Sel.setFocus();
      return;
    }
    // FiltraSelezioni looks at the second structure only when the first is filled, so a second one
    // alone would filter nothing.
    if (Struttura_Sel.text().isEmpty() && !Struttura_Se2.text().isEmpty()) {
      host().beep();
      mostra(QStringLiteral("Non è consentito filtrare con la seconda struttura se assente la prima") +
             shell::ACapo);
      Struttura_Sel.setFocus();
      return;
    }
    if (!Struttura_Sel.text().isEmpty() && Struttura_Sel.text() == Struttura_Se2.text()) {
      host().beep();
      mostra(QStringLiteral("Le due strutture retributive non possono essere uguali") + shell::ACapo);
      Struttura_Sel.setFocus();
      return;
    }
    // Totals alone need the totals switched on and the rule between lines switched off, whatever
    // was ticked before.
    if (Solo_Totali.isTicked()) {
      St_Totali.setValue(1);
      Riga_Sep.setValue(0);
    }
    // Reset before the loop and not inside it, so the two parts of a predefined print count as one
    // run for the message about no elements.
    Stampato_Qualcosa = 0;

    const bool tabella = Tipo_Reg(0).value();
    const bool standard = St_Std.isTicked();
    int passata = 0;
    if (standard) {
      host().beep();
      QStringList righe = {QStringLiteral("Le selezioni impostate prevedono la stampa "),
                           tabella ? QStringLiteral(" della TABELLA DI LIQUIDAZIONE PREDEFINITA")
                                   : QStringLiteral(" del REGISTRO DEGLI STIPENDI PREDEFINITO")};
      if (!dstampa(1).value()) righe << QStringLiteral("distinto in PARTE GENERALE e RITENUTE");
      righe << QStringLiteral("Confermi l 'Operazione ?");
      if (host().messageBox(rigaDopoRiga(righe), platform::mb::YesNo, QStringLiteral("Attenzione!")) !=
          platform::mb::Yes) {
        St_Std.setFocus();
        return;
      }
      // Replaces the window's own widths for the areas 0 to 3; the string at index 4 is left
      // alone. Lunghezza_Campi comes after the copy, once the new strings are in place.
      for (std::size_t k = 0; k < kLarghezzeStandard.size(); ++k)
        Arrays.Lunghezze_Campi_Aree[k] = kLarghezzeStandard[k];
      Lunghezza_Campi();
      // The loop adds one before using it, so the first pass is number 0.
      passata = -1;
    }

    while (true) {
      // A predefined print goes from -1 to 0 for the general part and, if the loop continues, to 1
      // for the withholdings. Any other print leaves the number at 0 and runs once with the
      // selections of the window.
      if (standard) {
        ++passata;
        if (passata == 1) {
          // Changes only the number for this part; the width string of the area stays as copied.
          if (tabella) Arrays.Lunghezze.Lunghezze_Area_1[1] = 12;
          host().beep();
          // A refusal leaves the loop and not the method, so the closing steps below still run.
          if (host().messageBox(QStringLiteral("Prosegui con la stampa della seconda parte (RITENUTE)?"),
                                platform::mb::YesNo, QStringLiteral("Attenzione!")) != platform::mb::Yes)
            break;
        }
        // A copy, because the definitions are shared between runs and constant.
        QString definizione = Stampe_Standard(tabella).at(passata);
        Prepara_Vett_Selezioni(definizione);
      }

      d.Tipo_Dispositivo = dstampa(0).value()   ? output::Dispositivo_Stampante
                           : dstampa(1).value() ? output::Dispositivo_Video
                                                : output::Dispositivo_File;
      d.Separatore = Br;
      output::Stampa_Finestra finestra;
      finestra.Titolo = caption();
      // A tab as separator gives the proposed file the extension .xls, any other separator .txt.
      finestra.Nome_File_Proposto =
          QStringLiteral("Stampa_Stipendi_") + shell::RovesciaData(Data_Stampa.text()) +
          (Br == QLatin1String("\t") ? QStringLiteral(".xls") : QStringLiteral(".txt"));

      PreparaIntestazione();
      // An empty rule, or a lone "|", means that no column was chosen. The test must come before
      // the device is prepared, because the length of this line is passed on as the width of the
      // print.
      if (Intestazione[5] == QLatin1String("|") || Intestazione[5].isEmpty()) {
        host().beep();
        mostra(QStringLiteral("Non è stato selezionato nessun dato da stampare. Impossibile proseguire") +
               shell::ACapo);
        Anno_Sel.setFocus();
        return;
      }
      int risposta = 0;
      // Either result ends the run at once, without the closing steps that follow the loop.
      if (output::Init_Dispositivo(ambiente_, int(Intestazione[5].size()), risposta, finestra) == -1 ||
          risposta == 2)
        return;
      output::Colonne_Dispositivo(ambiente_, Tipi_Colonne);

      // Reset for each pass, so the second part starts counting from the beginning.
      npag = 0;
      int Esco = 0;
      Cr = 0;
      Primst = 0;
      if (Tipo_Reg(1).value()) {
        // The register goes employee by employee and calls EsaminaRecord once for each. The
        // summaries are then read by the current record of Dip, so it must stay on that employee
        // during the call.
        Dip = ambiente_.connessione().query(
            QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn, fs_dip_nome, fs_dip_id"));
        for (; !Dip.eof(); Dip.moveNext()) {
          // The surname comes first, since the range compares the beginning of this text. In the
          // other kind of print FiltraSelezioni makes the same comparison.
          const QString nome = Dip.text(QStringLiteral("fs_dip_cogn")).trimmed() + QLatin1Char(' ') +
                               Dip.text(QStringLiteral("fs_dip_nome")).trimmed();
          if ((!da.isEmpty() || !a.isEmpty()) && fuoriIntervallo(nome, da, a)) continue;
          Cr = 0;
          Esco = 0;
          EsaminaRecord(Esco);
          // 2 is set when the user answers Cancel in the guided print; it stops the remaining
          // employees too.
          if (Esco == 2) break;
          host().doEvents();
        }
        Dip.close();
      } else {
        // One call reads the summaries of the whole year, so there is no outer loop to stop and
        // the value returned is not looked at.
        EsaminaRecord(Esco);
      }
      if (Stampato_Qualcosa == 0) {
        host().beep();
        mostra(QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate.") +
               shell::ACapo);
      }
      // Only a printer run goes on to the second pass; with the other devices the loop ends after
      // the general part.
      if (standard && passata == 0 && dstampa(0).value()) {
        // The general part is a printer job of its own; one the printer did not take, already
        // said, ends the run.
        if (!output::Chiudi_Disp_Stampa(ambiente_, Br) && output::dispositivo(ambiente_).Stampa_Fallita)
          break;
        continue;
      }
      break;
    }
    // Reached both when the passes are done and when the loop was left early.
    Chiudi_dispositivo();
    PrRiga = 0;
    output::Ripristina_Carattere(ambiente_);
    setStatusText(QString());
  } catch (const std::exception& e) {
    // Dip belongs to the window and would outlive the failure, so it is closed here; EsaminaRecord
    // does the same for Gen.
    if (Dip.isOpen()) Dip.close();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_CmdOk"), e);
  }
}

// Starts from "skip" and clears it only on the last line, so each early return rejects the
// summary. An empty choice does not filter. The cheap comparisons come first where they can, and
// the employee's name is looked up only if a range is set.
void QVSTSTST::FiltraSelezioni(int& Salta) {
  Salta = 1;
  if (Gen.eof()) return;
  // Asked of every summary: inside a run the places of its fields are found once.
  auto* posizioni = output::memo_letture(ambiente_).dellaCorsa<platform::db::Posizioni_Campi>();
  // Reads a field by its remembered position, and by name when there is no run in progress or the
  // position is not known.
  const auto testo = [this, posizioni](const char* colonna) {
    if (posizioni != nullptr)
      if (const int posto = posizioni->posizione(Gen, colonna); posto >= 0)
        return platform::text::valueToText(Gen.valueAt(posto));
    return Gen.text(QString::fromLatin1(colonna));
  };
  if (testo("fs_rst_anno") != Anno_Sel.text()) return;
  const QString scuola = Scuola_Sel.listIndex() >= 0 ? Scuola_Sel.text() : QString();
  // The code of the school is the last ten characters of the chosen text.
  if (!scuola.isEmpty() && scuola.right(10) != testo("fs_rst_istl_id")) return;
  // Only for the liquidation table: in the register the range was applied to the employees before
  // this call.
  if (Tipo_Reg(0).value() && (!Cod_In.text().isEmpty() || !Cod_Fi.text().isEmpty())) {
    QString nome;
    Leggi_Id_Dipendente(ambiente_, testo("fs_rst_dip_id"), nome, 0);
    if (fuoriIntervallo(nome, Cod_In.text(), Cod_Fi.text())) return;
  }
  // The summary's structure is made only for a structure chosen.
  if (const QString prima = Struttura_Sel.text(); !prima.isEmpty()) {
    // The code is padded to four digits, so 7 becomes "0007" and can be compared with the first
    // four characters of the chosen text. A summary passes if it matches the first structure or,
    // when there is one, the second.
    const QString struttura = (QStringLiteral("0000") + testo("fs_rst_strl_id")).right(4);
    if (prima.left(4) != struttura) {
      const QString seconda = Struttura_Se2.text();
      if (seconda.isEmpty() || seconda.left(4) != struttura) return;
    }
  }
  const QString nomina = Nomina_Sel.text();
  if (!nomina.isEmpty() && nomina.left(3) != testo("fs_rst_cat")) return;
  const int mese = int(shell::Valore_Iniziale(testo("fs_rst_mese")));
  // The lists count from 0 and the months from 1: indexes 2 and 4 let the months 3 to 5 through.
  if (mese < Da_Mese_Sel.listIndex() + 1 || mese > A_Mese_Sel.listIndex() + 1) return;
  Salta = 0;
}

// Reads the summaries of one employee for the register, or of the whole year for the table, and
// prints those that pass the filter. The totals start from zero at each call, so they are per
// employee in the first case and for the whole print in the second. `Esco` is only ever set to 2
// here, and the caller must clear it.
void QVSTSTST::EsaminaRecord(int& Esco) {
  const QString inizioRiga = Su_Stampante() ? Br : QString();
  QString riga;
  const bool tabella = Tipo_Reg(0).value();
  PrRiga = 0;
  Totali_Generale.fill(0.0);
  Totali_Ritenute.clear();
  Totali_Parziali.fill(0.0);
  Totali_Voci.clear();
  // The functions of estensioni_ are optional and are tested before each call.
  if (estensioni_.Azzera_Totali) estensioni_.Azzera_Totali(*this);
  try {
    if (tabella) {
      // The year typed: a summary of another year never passes the filter. Put in order here where
      // that is certain to be the same order; an update of the fields writes through the read itself.
      static const platform::db::Ordine ordine{
          QStringLiteral("tb_sti_rst_mas"),
          QStringLiteral("k"),
          QStringLiteral("k.fs_rst_anno = ?"),
          {QStringLiteral("fs_rst_strl_id"), QStringLiteral("fs_rst_dip_id"), QStringLiteral("fs_rst_anno"),
           QStringLiteral("fs_rst_mese"), QStringLiteral("fs_rst_istl_id")},
          {true, true, true, true, true}};
      const QVariantList anno{Anno_Sel.text()};
      std::optional<platform::db::Recordset> ordinati;
      if (Aggiorna != 1) ordinati = platform::db::Ordinate_Qui(ambiente_.connessione(), ordine, anno);
      // The five ORDER BY columns repeat those of `ordine`. They must be changed together, or the
      // order of the lines would depend on which of the two reads was used.
      Gen = ordinati ? std::move(*ordinati)
                     : ambiente_.connessione().query(
                           QStringLiteral(
                               "SELECT * FROM tb_sti_rst_mas WHERE fs_rst_anno = ? ORDER BY fs_rst_strl_id, "
                               "fs_rst_dip_id, fs_rst_anno, fs_rst_mese, fs_rst_istl_id"),
                           anno);
    } else {
      Gen = ambiente_.connessione().query(
          QStringLiteral("SELECT * FROM tb_sti_rst_mas WHERE fs_rst_dip_id = ? AND fs_rst_anno = ? ORDER BY "
                         "fs_rst_mese, fs_rst_istl_id, fs_rst_strl_id"),
          {Dip.text(QStringLiteral("fs_dip_id")), Anno_Sel.text()});
    }
    // The employee last asked about, so the guided register puts its question once and not for
    // each month.
    QString chiesto;
    QString anagrafica;
    int passati = 0;
    for (; !Gen.eof(); Gen.moveNext()) {
      // Counts what was read, including the summaries the filter then rejects.
      ++Riepiloghi_Esaminati;
      try {
        int Salta = 1;
        FiltraSelezioni(Salta);
        // Goes straight to the next record, so cancelUpdate and doEvents at the end of the loop
        // are skipped for a rejected summary.
        if (Salta == 1) continue;
        ++passati;
        const QString id =
            platform::text::valueToText(::payroll::Campo_Riepilogo(ambiente_, Gen, "fs_rst_dip_id"));
        QString nome;
        if (!tabella) {
          Leggi_Id_Dipendente(ambiente_, id, nome, 0);
          if (Pilota.isTicked() && id != chiesto) {
            chiesto = id;
            const int risposta =
                host().messageBox(QStringLiteral("Il Dipendente ") + nome +
                                      QStringLiteral(" soddisfa le selezioni impostate. ") +
                                      QStringLiteral(" Vuoi stamparlo sul registro ?"),
                                  platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
            if (risposta == platform::mb::No) {
              // With PrRiga at 0 the test after the loop returns before any totals, and the caller
              // moves on to the next employee.
              PrRiga = 0;
              break;
            }
            if (risposta == platform::mb::Cancel) {
              Esco = 2;
              break;
            }
          }
          // Read at the first summary that passes and kept in `anagrafica`, which the later ones
          // of the same employee reuse.
          if (Stampa1(39).isTicked() && passati == 1) Leggi_Id_Dipendente(ambiente_, id, anagrafica, 2);
          // Cut at Pos_Dip before adding the name, or the names of successive employees would pile
          // up in the heading.
          Intestazione[4] = Intestazione[4].left(Pos_Dip) + nome + anagrafica;
        } else if (Pilota.isTicked()) {
          QString struttura;
          Leggi_Id_Strutt_Retr(ambiente_, Gen.text(QStringLiteral("fs_rst_strl_id")), struttura);
          Leggi_Id_Dipendente(ambiente_, id, nome, 0);
          const int risposta = host().messageBox(
              QStringLiteral("la liquidazione") + struttura + QStringLiteral("del Dipendente ") + nome +
                  QStringLiteral(" soddisfa le selezioni impostate. ") +
                  QStringLiteral(" Vuoi includerlo nell'elenco ?"),
              platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
          // In the table the question is put for each summary: No drops just this one, while
          // Cancel stops reading and still lets the totals of the lines already printed come out.
          if (risposta == platform::mb::No) continue;
          if (risposta == platform::mb::Cancel) break;
        }
        // Still empty in a table that is not guided, because the name read by the filter stays
        // inside it.
        if (nome.isEmpty()) Leggi_Id_Dipendente(ambiente_, id, nome, 0);
        // The window's one status panel, without looking for it among the controls on every line.
        pannello.setCaption(QStringLiteral("Elaborazione in corso del Dipendente ") + nome);
        ++PrRiga;
        // Runs before the line is composed, so the line shows the corrected values.
        if (Aggiorna == 1 && estensioni_.Aggiorna_Detrazioni_2007)
          estensioni_.Aggiorna_Detrazioni_2007(*this);

        riga = inizioRiga;
        // Room for the whole line, as wide as the heading's rule.
        riga.reserve(Intestazione[5].size() + 1);
        const auto scelta = [this](int sezione) {
          return !Arrays.Campi_In_Stampa[std::size_t(sezione)].isEmpty();
        };
        // The general part and the withholdings are added to the same line. One detail section at
        // most follows: salary items before periods, periods before severance pay. The detail
        // functions receive the line and nothing here prints it after them; Stampa_Riga is called
        // only when none of them ran.
        if (scelta(Sezione_Generale)) RigaDiStampa_da_Generale(riga);
        if (scelta(Sezione_Ritenute) && estensioni_.RigaDiStampa_da_Ritenute)
          estensioni_.RigaDiStampa_da_Ritenute(*this, riga);
        if (scelta(Sezione_Voci) && estensioni_.RigaDiStampa_da_Parziali)
          estensioni_.RigaDiStampa_da_Parziali(*this, riga);
        else if (!scelta(Sezione_Voci) && scelta(Sezione_Periodi) && estensioni_.RigaDiStampa_da_Periodi)
          estensioni_.RigaDiStampa_da_Periodi(*this, riga);
        else if (!scelta(Sezione_Voci) && !scelta(Sezione_Periodi) && scelta(Sezione_Tfr) &&
                 estensioni_.RigaDiStampa_da_TFR)
          estensioni_.RigaDiStampa_da_TFR(*this, riga);
        else
          Stampa_Riga(riga);

        if (tabella && Stampa1(39).isTicked()) {
          QString nascita;
          Leggi_Id_Dipendente(ambiente_, id, nascita, 3);
          QString anagrafe = Intestazione[8];
          // Keeps the first character and the total length of the heading. With a heading of 10
          // characters and a text of 12, nine are copied from position 1; with a text of 4,
          // positions 1 to 4 are replaced.
          const qsizetype quanti =
              std::min<qsizetype>(nascita.size(), std::max<qsizetype>(anagrafe.size() - 1, 0));
          anagrafe.replace(1, quanti, nascita.left(quanti));
          Stampa_Riga(anagrafe);
        }
        if (Riga_Sep.isTicked() && !riga.isEmpty()) {
          Output_Riga(Intestazione[5]);
          --Cr;
        }
      } catch (const std::exception& e) {
        // Caught inside the loop, so one summary that fails is reported and the next is still
        // examined.
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
      }
      // The corrected values shown on the line of an updated summary were written already.
      if (Aggiorna == 1) Gen.cancelUpdate();
      host().doEvents();
    }
    Gen.close();
    // No totals when nothing passed the filter or when the run was an update of the fields.
    if (PrRiga == 0 || Aggiorna == 1) return;
    // A file receives the lines only, without totals or end of page.
    if (!Su_File()) {
      Stampa_Totali(riga, QString());
      Stampa_Fine_Pagina();
    }
  } catch (const std::exception& e) {
    // Gen is a member too, so a failed read must not leave it open for the next call.
    if (Gen.isOpen()) Gen.close();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
  }
}

}  // namespace prints::payroll
