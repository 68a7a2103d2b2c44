// The frame of a staff print: page header, page breaks, padded lines and the closing footer.

#include "output/impaginazione.h"
#include "output/definizioni.h"
#include "output/dispositivo.h"
#include "platform/ambiente/ambiente.h"
#include "prints/staff/decodifiche_anagrafe.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/titoli.h"
#include "prints/staff/valori.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

namespace prints::staff {

namespace {

bool suStampante(platform::Ambiente& ambiente) {
  return output::dispositivo(ambiente).Tipo_Dispositivo == output::Dispositivo_Stampante;
}

bool suFile(platform::Ambiente& ambiente) {
  return output::dispositivo(ambiente).Tipo_Dispositivo == output::Dispositivo_File;
}

// The message of the procedures that report a failed line and go on with the next.
void erroreRiprende(platform::Ambiente& ambiente, const QString& nomeSub, const std::exception& e) {
  // A platform::Errore carries its own number and description; any other exception is shown with
  // number 0 and its what() text, read as UTF-8.
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  const long numero = errore != nullptr ? errore->numero() : 0;
  const QString descrizione = errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub ") + nomeSub +
                                 QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + shell::Str(numero) + QStringLiteral("-") + descrizione,
                             platform::mb::Critical);
}

struct Voce_Legenda {
  int area;
  int codice;
  const char* testo;
};

// Area and field code together are the key: code 3 is "Giorni Servizio" in area 1 but "Giorni 1°
// Periodo" in area 2. Each text starts with a blank so that entries can be joined without a
// separator. Codes 5 and 34 of area 1 share one text, so it is repeated when both are printed.
const Voce_Legenda kLegenda[] = {
    {0, 12, " <PrR>=Provincia Residenza"},
    {0, 18, " <PrD>=Provincia Domicilio"},
    {0, 23, " <D/A>=Docente/Ata"},
    {3, 1, " <Es>=Estraneo Amm.ne"},
    {3, 11, " <Co>=Codice Contratto"},
    {3, 12, " <TpCon>=Tipo Contribuzione Inps"},
    {3, 13, " <Qu>=Qualifica Assicurativa"},
    {1, 3, " <GG S.>=Giorni Servizio"},
    {1, 4, " <Ore S>=Ore Servizio"},
    {1, 5, " <Ore C>=Ore Complementari"},
    {1, 34, " <Ore C>=Ore Complementari"},
    {1, 6, " <Ore T>=Ore Totali"},
    {1, 7, " <Ca>=Cattedra"},
    {1, 32, " <Ore I>=Ore Nella classe"},
    {2, 3, " <GP1>=Giorni 1° Periodo"},
    {2, 4, " <%GP1>=% Stip.spettante 1° Periodo"},
    {2, 5, " <GP2>=Giorni 2° Periodo"},
    {2, 6, " <%GP2>=% Stip.spettante 2° Periodo"},
    {2, 7, " <GP3>=Giorni 3° Periodo"},
    {2, 8, " <%GP3>=% Stip.spettante 3° Periodo"},
    {2, 13, " <Ra>=Invio Ragioneria"},
    {2, 14, " <CA>=Incluso Comp.accessorio"},
};

// Gives an empty string for a field that needs no explanation, so the caller can append the result
// without a test.
QString voceLegenda(int area, int codice) {
  for (const Voce_Legenda& v : kLegenda)
    if (v.area == area && v.codice == codice) return QString::fromUtf8(v.testo);
  return QString();
}

}  // namespace

void QVDISTDI::PreparaIntestazione() {
  auto& r = Righe_Intestazione;
  const auto errore = [this](const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("PreparaIntestazione"), e);
  };
  // These values are set again at each call, because the exits further down can leave before the
  // width is known; Stampa_80_Colonne then stays false. On a printer the column lines start with
  // the separator, elsewhere they start empty.
  Stampa_80_Colonne = false;
  const QString inizio = suStampante(ambiente_) ? Br : QString();
  r[5] = inizio;
  r[6] = inizio;
  r[8] = inizio;
  Tipi_Colonne.clear();
  if (Ok_Export == 1) {
    // The control list of the export has no school, page or description lines of an earlier print.
    for (int i = 1; i <= 4; ++i) r[std::size_t(i)].clear();
    try {
      // The export hook is optional: when it is not set, the column lines stay as they were
      // started above.
      if (estensioni_.Intesta_x_Export) estensioni_.Intesta_x_Export(*this);
    } catch (const std::exception& e) {
      errore(e);
    }
    return;
  }
  // A failing area leaves out the rest of its own columns; the next area follows.
  for (void (*intesta)(QVDISTDI&) :
       {&Intesta_Da_Anagrafico, &Intesta_Da_Contabili, &Intesta_Da_Servizi, &Intesta_Da_Assenze}) {
    try {
      intesta(*this);
    } catch (const std::exception& e) {
      errore(e);
    }
  }
  if (r[5] == QLatin1String("|") || r[5].isEmpty()) return;
  if (suFile(ambiente_)) return;

  try {
    const int larghezza = output::Imposta_Larghezza_Colonne(ambiente_, r, Br);
    Stampa_80_Colonne = larghezza == 80;

    const shell::Globali& g = shell::globali(ambiente_);
    QString scuola;
    // An index above 0 is a real choice; the first entry of the list, or no entry, counts as no
    // school. The order, qualification and appointment lists below follow the same rule.
    const QString sede = Scuola_Sel.listIndex() > 0 ? Scuola_Sel.text() : QString();
    if (!sede.isEmpty())
      Leggi_Id_Scuola_Istituto(*this, sede.left(4), scuola);
    else
      scuola = g.Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + g.Cod_Fis_Scuola;

    output::Righe_Scuola(r, larghezza, scuola);
    r[4].clear();
    // The year "9999" leaves the school year out of the title. Otherwise "2023" gives "A.S.:
    // 2023/2024".
    if (Anno_Sc1.text() != QLatin1String("9999"))
      r[4] = QStringLiteral("A.S.: ") + Anno_Sc1.text() + QStringLiteral("/") +
             QString::number(qint64(Valore_Iniziale(Anno_Sc1.text())) + 1);
    r[4] += QStringLiteral(" - Elenco ");
    if (TipoStampa == 1)
      r[4] += Filtra_x_Prot.isTicked() ? QStringLiteral("Contratti ") : QStringLiteral("Servizi ");
    else if (TipoStampa == 2)
      r[4] += QStringLiteral("Assenze ");

    int riserva = 0;
    // A print for one employee ends the title with " Sig.: " and keeps 20 columns of the width
    // free after it. The selection filters in the other branch are then left out of the title.
    if (StampaXDip == 1) {
      Tipo_Stampa();
      r[4] += QStringLiteral(" Sig.: ");
      riserva = 20;
    } else {
      switch (Scelta_P) {
        case 1: r[4] += QStringLiteral(" Docenti"); break;
        case 2: r[4] += QStringLiteral(" A.T.A."); break;
        case 3: r[4] += QStringLiteral(" Docenti e A.T.A"); break;
        case 4: r[4] += QStringLiteral(" Estranei Amm.ne"); break;
        default: break;
      }
      if (Sospesi.isTicked()) r[4] += QStringLiteral(" Sospesi");
      if (Sesso_Sel.listIndex() != 0)
        r[4] += QStringLiteral(" di Sesso ") +
                (Sesso_Sel.listIndex() == 1 ? QStringLiteral("Maschile") : QStringLiteral("Femminile"));
      if (!Cod_In.text().trimmed().isEmpty()) r[4] += QStringLiteral(" Da: ") + Cod_In.text();
      if (!Cod_Fi.text().trimmed().isEmpty()) r[4] += QStringLiteral("  A: ") + Cod_Fi.text();
      if (TipoStampa != 0) Tipo_Stampa();
      const QString ordine = Ord_Sel.listIndex() > 0 ? Ord_Sel.text() : QString();
      // A chosen school takes precedence: the school order is named just when no school is
      // selected.
      if (!sede.isEmpty())
        r[4] += QStringLiteral(" Scuola: ") + sede.left(4);
      else if (!ordine.isEmpty())
        r[4] += QStringLiteral(" Ordine Sc.: ") + ordine.trimmed();
      const QString qualifica = Qualifica_Sel.listIndex() > 0 ? Qualifica_Sel.text() : QString();
      if (!qualifica.isEmpty()) r[4] += QStringLiteral(" Qualifica: ") + qualifica.left(2);
      const QString nomina = Tipo_Nomina_Sel.listIndex() > 0 ? Tipo_Nomina_Sel.text() : QString();
      if (!nomina.isEmpty()) {
        // The exclusion box turns the meaning of the filter round, so the word must come before
        // the appointment type it refers to.
        if (Escludi_Tp_No.isTicked()) r[4] += QStringLiteral(" Escluso");
        r[4] += QStringLiteral(" Tipo Nomina: ") + nomina;
      }
    }
    const int disponibili = larghezza - riserva;
    if (r[4].size() > disponibili) {
      r[3] = r[4].left(disponibili);
      r[4] = r[4].mid(disponibili);
    }
    Pos_Dip = int(r[4].size());
  } catch (const std::exception& e) {
    errore(e);
  }
}

void QVDISTDI::Tipo_Stampa() {
  const QString sel = Arrays.Selezioni_Stampa.at(std::size_t(TipoStampa));
  const QString zeri = QStringLiteral("00000000");
  // Dates are stored year first: "20240131" becomes "31/01/2024". Eight zeros stand for a date
  // that was not set, and that end of the period is left out.
  const auto data = [](const QString& ammg) {
    return ammg.mid(6, 2) + '/' + ammg.mid(4, 2) + '/' + ammg.mid(0, 4);
  };
  QString& r4 = Righe_Intestazione[4];
  if (sel.mid(0, 8) != zeri) r4 += QStringLiteral(" dal: ") + data(sel.mid(0, 8));
  if (sel.mid(8, 8) != zeri) r4 += QStringLiteral(" al: ") + data(sel.mid(8, 8));
  if (TipoStampa != 2) return;
  const QString tipo = sel.mid(16, 8).trimmed();
  if (!tipo.isEmpty()) r4 += QStringLiteral(" Tipo Assenza: ") + tipo;
  if (sel.mid(33, 1) == QLatin1String("1")) r4 += QStringLiteral(" Con Assegni ridotti");
  if (sel.mid(34, 1) == QLatin1String("1")) r4 += QStringLiteral(" Solo gg.lav.");
}

void QVDISTDI::StampaIntestazione(std::array<QString, 11>& righe) {
  try {
    if (!righe[2].isEmpty()) {
      ++npag;
      output::Numera_Foglio(righe[2], npag);
    }
    Cr = output::Inizia_Pagina(ambiente_, righe, Primst, Br);
  } catch (const std::exception& e) {
    erroreRiprende(ambiente_, QStringLiteral("StampaIntestazione"), e);
  }
}

// Writes one line of the print and opens a page when the current one is full. The caller's string
// itself is padded, except in an export, where lines keep their own length.
void QVDISTDI::Stampa_Riga(QString& riga) {
  try {
    if (Ok_Export != 1) Controlla_Lunghezza_Riga(riga);
    --Cr;
    if (Cr < 0) {
      if (!suFile(ambiente_)) {
        StampaIntestazione(Righe_Intestazione);
        // The line about to be written also takes a place on the new page. With Cr at 0 the first
        // decrement gives -1; if the new page sets Cr to 50, it is 49 once this line is counted.
        --Cr;
      } else {
        // Only its being below 0 matters on a file; it stays there instead of running down.
        Cr = -1;
        if (Primst == 0) {
          Primst = 1;
          Output_Riga(Righe_Intestazione[6]);
        }
      }
    }
    Output_Riga(riga);
  } catch (const std::exception& e) {
    erroreRiprende(ambiente_, QStringLiteral("Stampa_Riga"), e);
  }
}

// Catches its own errors, so after a failed padding Stampa_Riga still writes the line as it
// stands.
void QVDISTDI::Controlla_Lunghezza_Riga(QString& riga) {
  try {
    output::Completa_Riga(ambiente_, riga, Br);
  } catch (const std::exception& e) {
    erroreRiprende(ambiente_, QStringLiteral("Controlla_Lunghezza_Riga"), e);
  }
}

void QVDISTDI::Output_Riga(const QString& riga) {
  if (Br == QLatin1String("\t") && riga == Righe_Intestazione[5]) return;
  output::Scrive_Riga_Dispositivo(ambiente_, Br, riga);
}

void QVDISTDI::Stampa_Fine_Pagina() {
  const QString b = suStampante(ambiente_) ? Br : QString();
  QString data;
  if (Ok_Export == 1) {
    data = b + QStringLiteral("Data Elaborazione:") + Data_Stampa.text();
  } else {
    data = b + QStringLiteral("Data di Stampa:") + Data_Stampa.text();
    if (OkNotaDecGiu == 1) data += QStringLiteral(" -(*) Servizio utile ai soli fini giuridici ");
    data += QStringLiteral(" -Tipo Stampa: ") +
            output::Stampa_In_Uso(Stampa_Sel, Arrays.Stampe_Salvate, Arrays.Campi_In_Stampa);
  }
  Stampa_Riga(data);

  QString legenda;
  for (const int area : {Area_Anagrafico, Area_Contabili, Area_Servizi, Area_Assenze}) {
    const QString& campi = Arrays.Campi_In_Stampa[std::size_t(area)];
    // The printed fields are stored as two-character codes in a row: "1218" in the personal data
    // area gives 12 and 18, the provinces of residence and domicile. The bound skips a single
    // character left at the end.
    for (qsizetype p = 0; p + 1 < campi.size(); p += 2)
      legenda += voceLegenda(area, int(Valore_Iniziale(campi.mid(p, 2))));
  }
  if (legenda.isEmpty()) return;
  // Counts lines as Stampa_Riga does, but does not pad: Righe_Complete has already brought the
  // legend to the print width.
  const auto controllaPagina = [this] {
    --Cr;
    if (Cr < 0 && !suFile(ambiente_)) {
      StampaIntestazione(Righe_Intestazione);
      --Cr;
    }
  };
  // As wide as the print: a legend longer than that goes on as many lines as it takes.
  for (const QString& riga :
       output::Righe_Complete(ambiente_, b + QStringLiteral("RUBRICA:") + legenda, Br)) {
    controllaPagina();
    Output_Riga(riga);
  }
  // The closing line is counted too, so it can itself open a new page.
  controllaPagina();
  Output_Riga(Righe_Intestazione[5]);
}

}  // namespace prints::staff
