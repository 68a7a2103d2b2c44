/*
 * Runs the job chosen in the window when the OK button is pressed. Tasto_CmdOk first makes sure
 * the job has its operations, then controlliComuni checks the settings and selections, and only
 * then are school, month and output device set for the job. From there control goes to the final
 * file, the printed draft or the scan of the staff table, whose real work is done by the
 * operations in lavori_. PrRiga is the shared count: it is zeroed before the job, and its value
 * afterwards decides the closing message.
 */
#include "output/dispositivo.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "returns/m770/letture_770.h"
#include "returns/m770/qvstm770.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

namespace returns::m770 {

namespace {

namespace mb = platform::mb;

// The group code of a Gruppo_Sel entry ("code - description"): the text before the first "-",
// less the blank before it.
QString codiceGruppo(const QString& voce) {
  // "AB - Text" gives "AB", and "AB-Text" gives "AB" as well. Without a "-" the whole entry is the
  // code. An empty entry gives an empty code, which switches the group filter of the scan off.
  const int trattino = voce.indexOf(QLatin1Char('-'));
  QString codice = trattino < 0 ? voce : voce.left(trattino);
  if (codice.endsWith(QLatin1Char(' '))) codice.chop(1);
  return codice;
}

}  // namespace

// Each case lists the operations its job calls further down, so a new call there needs its test
// here. The device operations are asked of the employees' job even when the error list is not
// ticked; the self-employed job never opens the device.
bool QVSTM770::Esecuzione_Disponibile(int lavoro) const {
  const Lavori_770& l = lavori_;
  switch (lavoro) {
    case Lavoro_Dipendenti:
      return l.Verifica_Esistenza_Path_Archivi && l.EsaminaRecord && l.Prepara_Intestazione_Per_Errori &&
             l.Init_Dispositivo && l.Chiudi_dispositivo;
    case Lavoro_Autonomi: return l.Verifica_Esistenza_Path_Archivi && l.EsaminaRecord;
    case Lavoro_File: return bool(l.Genera_File_Definitivo);
    case Lavoro_Brogliaccio:
      return l.Prepara_Intestazione_Brogliaccio && l.Stampa_Brogliaccio && l.Init_Dispositivo &&
             l.Chiudi_dispositivo;
    default: return false;
  }
}

// The result is always false, so a check can show its message, place the focus and refuse the run
// in one return statement.
bool QVSTM770::ferma(const QString& testo, int stile, bool conTitolo, platform::Control& fuoco) {
  host().messageBox(testo, stile, conTitolo ? caption() : QString());
  // The year field of a job that disables the selections cannot take the focus.
  if (fuoco.canHoldFocus() && fuoco.isAvailable()) fuoco.setFocus();
  return false;
}

// The checks run in order and the first that fails ends them, so the user sees one message at a
// time. The method also fills Codice_Inpdap and, for the final file, Cod_Fis_Brondal, so it has to
// run before the job starts.
bool QVSTM770::controlliComuni(int lavoro) {
  if (Anno_Sel.text() != Anno_Denuncia)
    return ferma(
        QStringLiteral("Il Programma è abilitato per la rilevazione dell'anno fiscale ") + Anno_Denuncia,
        mb::Information, true, Anno_Sel);

  const QString istituto = Parametri.Par_Gen_770[0];
  QString testo;
  Leggi_Id_Scuola_Istituto(ambiente_, istituto, testo, 2);
  if (testo.trimmed().isEmpty())
    return ferma(
        QStringLiteral(
            "Attenzione, non esiste il codice fiscale in Ambiente di Lavoro. Impossibile Continuare."),
        mb::Critical, false, Anno_Sel);

  if (Codice_Ateco.isEmpty() || shell::Valore_Iniziale(Codice_Ateco) == 0)
    return ferma(
        QStringLiteral("Attenzione, non esiste il codice Ateco in Parametri. Impossibile Continuare."),
        mb::Critical, false, Altre_Sel4);

  QString inpdap;
  Leggi_Parametri_Stipendi(ambiente_, istituto, inpdap, 2);
  // An empty INPDAP code is accepted here, unlike the tax code, the Ateco code and the address,
  // which stop the run.
  Codice_Inpdap = inpdap.trimmed();

  Leggi_Id_Scuola_Istituto(ambiente_, istituto, testo, 6);
  if (testo.isEmpty())
    return ferma(QStringLiteral(
                     "Attenzione, non è presente l'indirizzo in Ambiente di Lavoro. Impossibile Continuare."),
                 mb::Critical, false, Anno_Sel);

  Leggi_Id_Dipendente(ambiente_, Parametri.Par_Gen_770[1], testo, 10);
  if (testo.isEmpty())
    return ferma(QStringLiteral("Attenzione, sulla Anagrafica del Dirigente (cod. ") +
                     Parametri.Par_Gen_770[1] +
                     QStringLiteral(") non è presente l'indirizzo. Impossibile Continuare."),
                 mb::Critical, false, Anno_Sel);

  // Only the consent is asked for here. The tick itself stays on for the job, and scansione clears
  // it at the end.
  if (Azzera.isTicked()) {
    const QString chi = lavoro == Lavoro_Dipendenti ? QStringLiteral("dei Lav.Dipendenti")
                                                    : QStringLiteral("dei Lav.Autonomi");
    const int risposta = host().messageBox(
        QStringLiteral("Attenzione!! La funzione <Azzera Precedente Elaborazione> elimina totalmente le "
                       "scritture precedente salvate ") +
            chi + QStringLiteral(". Confermi ?"),
        mb::YesNo, QStringLiteral("Azzeramento Precedente Elaborazione"));
    if (risposta != mb::Yes) {
      if (Anno_Sel.isAvailable()) Anno_Sel.setFocus();
      return false;
    }
  }

  // With only the first surname given, the range shrinks to the names that begin with it: "ROSSI"
  // alone becomes "ROSSI" to "ROSSI".
  if (!Cod_In.text().isEmpty() && Cod_Fi.text().isEmpty()) Cod_Fi.setText(Cod_In.text());
  // The end is cut to the length of the start before the comparison. "RO" to "ROSSI" passes
  // because "RO" is not below "RO"; "ROS" to "RO" is refused because "RO" sorts before "ROS". An
  // empty start passes with any end.
  if ((!Cod_In.text().isEmpty() || !Cod_Fi.text().isEmpty()) &&
      Cod_Fi.text().left(Cod_In.text().size()) < Cod_In.text())
    return ferma(QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale"),
                 mb::Information, true, Cod_In);

  if (lavoro == Lavoro_File) {
    if (Firma_Rev.isTicked() &&
        (CF_Revisore(0).text().trimmed().isEmpty() || CF_Revisore(1).text().trimmed().isEmpty()))
      return ferma(
          QStringLiteral("E' obbligatorio indicare il Cod.Fiscale degli incaricati del controllo contabile"),
          mb::Information, true, CF_Revisore(0));
    if (Data_Carica.isEmpty() || Data_Carica == QLatin1String("/  /"))
      return ferma(
          QStringLiteral("E' obbligatorio indicare La data di carica del firmatario della denuncia (Da "
                         "parametri - Data Carica)"),
          mb::Information, true, Altre_Sel4);
    // The producer's code as the settings hold it now.
    Cod_Fis_Brondal = platform::ini::readString(shell::File_Ini_Condiviso(ambiente_),
                                                QStringLiteral("AMBIENTE"), QStringLiteral("Cf_Brondal"))
                          .trimmed();
    // The two lengths accepted are those of an Italian tax code, 11 digits for a body and 16
    // characters for a person. Only the length is tested.
    if (Cod_Fis_Brondal.size() != 11 && Cod_Fis_Brondal.size() != 16)
      return ferma(QStringLiteral("Attenzione, non esiste il codice fiscale del produttore del software "
                                  "(Cf_Brondal in AMBIENTE di BrondalReport.ini). Impossibile Continuare."),
                   mb::Critical, false, Altre_Sel4);
  }
  return true;
}

void QVSTM770::Tasto_CmdOk() {
  const int lavoro = Lavoro();
  if (!Esecuzione_Disponibile(lavoro)) return;
  setStatusText(QString());
  PrRiga = 0;
  try {
    if (!controlliComuni(lavoro)) return;

    Id_Scuola = Scuola_Sel.text().left(4);
    // The list index starts at 0, so the first entry gives "01" and the twelfth "12", the form in
    // which the CUD rows hold the month.
    Mese = QStringLiteral("%1").arg(Da_Mese_Sel.listIndex() + 1, 2, 10, QLatin1Char('0'));
    output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
    d.Separatore = Br;
    d.Tipo_Dispositivo = dstampa(0).value()   ? output::Dispositivo_Stampante
                         : dstampa(1).value() ? output::Dispositivo_Video
                         : dstampa(2).value() ? output::Dispositivo_File
                                              : 0;

    if (lavoro == Lavoro_File) {
      platform::WorkScope lavoroLungo(host(), caption());
      lavori_.Genera_File_Definitivo(*this);
      return;
    }
    if (lavoro == Lavoro_Brogliaccio) {
      stampaBrogliaccio();
      return;
    }
    scansione(lavoro);
  } catch (const std::exception& e) {
    // A platform error brings its own number and description. Any other exception is shown under
    // the internal error number with its text read as UTF-8.
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    host().messageBox(
        shell::Testo_Errore_Sub(QStringLiteral("Tasto_CmdOk"),
                                errore != nullptr ? errore->numero() : shell::Errore_Interno,
                                errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what())),
        mb::Critical);
  }
}

void QVSTM770::stampaBrogliaccio() {
  int scelta = 0;
  // The first option that is on wins; with none on, choice 0 is passed.
  for (const int i : St_Sce.indexes())
    if (St_Sce(i).value()) {
      scelta = i;
      break;
    }
  int risposta = 0;
  {
    platform::WorkScope lavoroLungo(host(), caption());
    npag = 0;
    Cr = 0;
    Primst = 0;
    lavori_.Prepara_Intestazione_Brogliaccio(*this, scelta);
    const int esito = lavori_.Init_Dispositivo(*this, int(Righe_Intestazione[5].size()), risposta);
    if (esito == -1 || risposta == 2) return;
    lavori_.Stampa_Brogliaccio(*this, scelta);
  }
  // The work scope has ended with the block above, so the device is closed and the message shown
  // outside it.
  lavori_.Chiudi_dispositivo(*this);
  if (PrRiga == 0)
    host().messageBox(QStringLiteral("Non ci sono elementi da stampare per questa selezione."), mb::Critical);
  PrRiga = 0;
  output::Ripristina_Carattere(ambiente_);
}

void QVSTM770::scansione(int lavoro) {
  // The error list exists only for employees. This flag decides both the opening and the closing
  // of the device, so the two stay paired on the paths that get past the opening.
  const bool controllo = lavoro == Lavoro_Dipendenti && Segnala_Err.isTicked();
  if (controllo) {
    npag = 0;
    Cr = 0;
    Primst = 0;
    int risposta = 0;
    lavori_.Prepara_Intestazione_Per_Errori(*this);
    const int esito = lavori_.Init_Dispositivo(*this, int(Righe_Intestazione[5].size()), risposta);
    if (esito == -1 || risposta == 2) return;
  }

  {
    platform::WorkScope lavoroLungo(host(), caption());
    int stop = 0;
    // This runs before the first person is examined. With stop at 1 the device opened for the
    // error list is closed before the method leaves.
    lavori_.Verifica_Esistenza_Path_Archivi(*this, stop);
    if (stop == 1) {
      if (controllo) lavori_.Chiudi_dispositivo(*this);
      Altre_Sel4.setFocus();
      return;
    }

    const QString inizio = Cod_In.text();
    const QString fine = Cod_Fi.text();
    const QString gruppo = codiceGruppo(Gruppo_Sel.text());
    try {
      platform::db::Recordset Dip = ambiente_.connessione().query(
          QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cogn, fs_dip_nome, fs_dip_id"));
      // Takes an empty table to the handler below, which stays silent for this number. The run
      // then ends with the message that no CUD was found.
      if (Dip.eof()) throw platform::Errore(platform::codici::NessunRecordCorrente);
      for (; !Dip.eof(); Dip.moveNext()) {
        const QString nome = (Dip.text(QStringLiteral("fs_dip_cogn")).trimmed() + QLatin1Char(' ') +
                              Dip.text(QStringLiteral("fs_dip_nome")).trimmed())
                                 .toUpper();
        // Both bounds are compared as prefixes of "SURNAME NAME". With the end "RO", "ROSSI MARIO"
        // is cut to "RO" and stays in, while "SABA ANNA" gives "SA" and is passed over. Comparing
        // the full name would drop every longer name that begins with the end bound.
        if (!inizio.isEmpty() && nome.left(inizio.size()) < inizio) continue;
        if (!fine.isEmpty() && nome.left(fine.size()) > fine) continue;
        const QString categoria = Dip.text(QStringLiteral("fs_dip_estr_amm"));
        // Only "S" is kept out of the employees' job and only "N" out of the self-employed one. A
        // person with another value, or none, is examined by both.
        if (lavoro == Lavoro_Dipendenti && categoria == QLatin1String("S")) continue;
        if (lavoro == Lavoro_Autonomi && categoria == QLatin1String("N")) continue;
        // A person whose group is Null passes the filter whatever group is chosen.
        if (!gruppo.isEmpty() && !Dip.isNull(QStringLiteral("fs_dip_cod_liq")) &&
            Dip.text(QStringLiteral("fs_dip_cod_liq")) != gruppo)
          continue;
        // Reset for each person, since the operation answers through it. A 2 ends the whole scan;
        // other values go on to the next row.
        stop = 0;
        lavori_.EsaminaRecord(*this, Dip, stop);
        if (stop == 2) break;
      }
    } catch (const platform::Errore& e) {
      // An empty staff table ends the scan like its last row.
      if (e.numero() != platform::codici::NessunRecordCorrente)
        host().messageBox(shell::Testo_Errore_Sub(QStringLiteral("Tasto_CmdOk"), e.numero(), e.descrizione()),
                          mb::Critical);
    }
    setStatusText(QString());
    host().beep();
  }

  if (PrRiga > 0)
    host().messageBox(QStringLiteral("Elaborazione Terminata con Successo. Sono Stati trattati n. ") +
                          shell::Str(PrRiga) + QStringLiteral(" CUD dell'anno ") + Anno_Sel.text(),
                      mb::Information, caption());
  else
    host().messageBox(
        QStringLiteral("Elaborazione Terminata. Non sono stati trovati dei CUD per questa selezione"),
        mb::Information, caption());
  if (controllo) lavori_.Chiudi_dispositivo(*this);
  PrRiga = 0;
  // The tick is taken off once the scan is over, so the next run neither asks for nor carries the
  // clearing unless the user ticks it again.
  Azzera.setValue(0);
  P_Anno = 0;
}

}  // namespace returns::m770
