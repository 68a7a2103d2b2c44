/*
 * Writes the tail of the monthly listing: the totals lines with their rules, the one-line employee
 * rows with a cell per day, and the closing notes. A line starts with the separator Br and grows
 * cell by cell, each closed by another Br, before it goes to the output. Stampa_Totali clears the
 * change marks, lets the review set them and then steps totali.TpSer, which
 * Prepara_Riga_Totali_DM10 reads to know which total it builds. Stampa_Fine_Pagina reads the same
 * marks, so it has to come after Stampa_Totali. stato.Cr counts down the lines left on the page.
 */
#include "returns/monthly/totali_elenco.h"

#include "output/dispositivo.h"
#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/letture_invii.h"
#include "returns/monthly/record_dm10.h"
#include "shell/messaggi.h"

namespace returns::monthly {

namespace {

namespace tipo = output::Tipi_FormattaStringa;
using platform::Errore;

// Paging depends on this: on a file Stampa_Riga_Totali lets Cr go below zero and repeats no
// heading.
bool suFileTotali(platform::Ambiente& ambiente) {
  return output::dispositivo(ambiente).Tipo_Dispositivo == output::Dispositivo_File;
}

// A field that failed: told (but for an invalid use of Null) and left blank.
void erroreCampoTotali(platform::Ambiente& ambiente, int codice, const char* sub, const Errore& e) {
  if (e.numero() == platform::codici::UsoNonValidoNull) return;
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(codice) +
                                 QStringLiteral(" della Sub ") + QString::fromLatin1(sub) +
                                 QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + shell::Str(e.numero()) + QStringLiteral("-") +
                                 e.descrizione(),
                             platform::mb::Critical);
}

// Gives width 0 for a code outside 0 to 39, so a lookup cannot read past the array.
int larghezza(const std::array<int, 40>& area, int codice) {
  return codice >= 0 && codice < 40 ? area[static_cast<std::size_t>(codice)] : 0;
}

QString Etichetta_Totale(int TpSer) {
  switch (TpSer) {
    case 1: return QStringLiteral("Totale da Servizio Tempo Pieno");
    case 2: return QStringLiteral("Totale da Servizio Part-Time");
    case 3: return QStringLiteral("Totale da Compensi Accessori");
    case 4: return QStringLiteral("Totale Estranei Amministraz.");
    case 5: return QStringLiteral("TOTALE GENERALE");
    default: return QString();
  }
}

// An empty date mask still holds its slashes after trimming, so it is compared as a whole, like
// the all-zero date.
bool dataImpostata(const QString& data) {
  return !data.trimmed().isEmpty() && data != QLatin1String("  /  /    ") && data != QLatin1String("00/00/0000");
}

}  // namespace

// Blanks of 5, 2 and 6 characters: with a one-character Br the tail takes 16.
QString Coda_Riga_Totali(const QString& Br) {
  return QStringLiteral("     ") + Br + QStringLiteral("  ") + Br + QStringLiteral("      ") + Br;
}

void Stampa_Riga_Totali(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                        const QString& riga) {
  // The line is counted before the test: Cr at 1 becomes 0 and the line prints on this page, Cr at
  // 0 becomes -1 and the heading comes first.
  --stato.Cr;
  if (stato.Cr < 0 && !suFileTotali(ambiente)) {
    StampaIntestazione(ambiente, scelte, stato);
    --stato.Cr;
  }
  Output_Riga(ambiente, scelte, riga);
  // The rule is printed with no page test, so it stays under its total. It may bring Cr to -1, and
  // the next call then opens a page.
  Output_Riga(ambiente, scelte, stato.Righe_Intestazione[5]);
  --stato.Cr;
}

void Prepara_Riga_Totali_DM10(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Totali_Elenco& totali,
                              QString& riga) {
  const QString& Br = scelte.Br;
  // Closes the cell with Br but opens none, so the caller must have put the first Br into riga.
  auto cella = [&](QString testo, int kind, int width) {
    riga += output::FormattaStringa(ambiente, testo, kind, width) + Br;
  };
  // Somma_Su_Campo writes the text into valore; an Errore thrown there is caught around the cell
  // being built, not here.
  auto somma = [&](int colonna) {
    QString valore;
    Somma_Su_Campo(colonna, valore, totali.TpSer, scelte.Tipo_Rilevazione, totali.Totali_DM10);
    return valore;
  };
  // Two digits per cell, in print order: 00, 01, 03, 38, 07, 08, 09, 12. Codes 03 and 12 have no
  // case below and give blank cells that keep the columns in line.
  static const QString kArea1 = QStringLiteral("0001033807080912");
  static const QString kArea2 = QStringLiteral("0003040607");
  for (qsizetype i = 0; i + 1 < kArea1.size(); i += 2) {
    const int codice = kArea1.mid(i, 2).toInt();
    int kind = tipo::Testo_Sinistra;
    QString testo;
    try {
      switch (codice) {
        case 0:
          // The mark goes on the general total alone, and needs at least one position of the three
          // to be other than blank.
          if (totali.TpSer == 5 && !totali.Totali_DM10_Variati.trimmed().isEmpty()) testo = QStringLiteral("(*)");
          break;
        case 1: testo = Etichetta_Totale(totali.TpSer); break;
        case 7:
        case 8:
        case 9:
          kind = tipo::Testo_Destra;
          // Codes 7, 8 and 9 become columns 1, 2 and 3.
          testo = somma(codice - 6);
          break;
        case 38: testo = somma(Colonna_DM10::Maschi); break;
        default: break;
      }
    } catch (const Errore& e) {
      erroreCampoTotali(ambiente, codice, "Prepara_Riga_Totali_DM10", e);
      testo.clear();
    }
    // Added after an error too, with a blank text: leaving the cell out would shift the rest of
    // the line.
    cella(testo, kind, larghezza(scelte.Lunghezze_Area_1, codice));
  }
  // Lives across the cells, so a code without a case would inherit the previous kind; the five
  // codes of kArea2 each set it.
  int kind = tipo::Testo_Sinistra;
  for (qsizetype i = 0; i + 1 < kArea2.size(); i += 2) {
    const int codice = kArea2.mid(i, 2).toInt();
    QString testo;
    try {
      switch (codice) {
        case 0:
          kind = tipo::Numero;
          testo = somma(Colonna_DM10::Retribuzione);
          break;
        case 4:
          kind = tipo::Numero;
          testo = somma(Colonna_DM10::Contributi);
          break;
        case 6:
          kind = tipo::Numero;
          testo = somma(Colonna_DM10::Conguagli);
          break;
        case 3:
        case 7: kind = tipo::Testo_Sinistra; break;
        default: break;
      }
    } catch (const Errore& e) {
      erroreCampoTotali(ambiente, codice, "Prepara_Riga_Totali_DM10", e);
      testo.clear();
    }
    cella(testo, kind, larghezza(scelte.Lunghezze_Area_2, codice));
  }
  QString giorni;
  // The days fill the first cell of area 4 and have their own handler, so a failure here keeps the
  // cells already built.
  try {
    giorni = somma(Colonna_DM10::Giorni);
  } catch (const Errore& e) {
    erroreCampoTotali(ambiente, 0, "Prepara_Riga_Totali_DM10", e);
    giorni.clear();
  }
  cella(giorni, tipo::Testo_Destra, larghezza(scelte.Lunghezze_Area_4, 0));
}

void Stampa_Totali(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                   Totali_Elenco& totali, const Azioni_Totali& azioni, const QString& cod_dip, QString& riga) {
  // Any value but 1 leaves the marks, Cr and riga untouched.
  if (scelte.St_Totali != 1) return;
  if (!scelte.Riga_Sep) {
    Output_Riga(ambiente, scelte, stato.Righe_Intestazione[5]);
    --stato.Cr;
  }
  // Three blanks, one per possible mark. Cleared ahead of the Dma1 branch, so marks of an earlier
  // pass cannot reach the closing notes on either path.
  totali.Totali_DM10_Variati = QStringLiteral("   ");
  if (scelte.Tipo_Rilevazione == Rilevazione_Dma1) {
    riga = scelte.Br;
    // When this function is not set, the line is printed with its opening Br alone.
    if (azioni.Prepara_Riga_Totali_da_DMA) azioni.Prepara_Riga_Totali_da_DMA(cod_dip, riga);
    Stampa_Riga_Totali(ambiente, scelte, stato, riga);
    return;
  }
  // Comes before the loop because the review changes the totals and the marks that the lines show.
  if (scelte.VerContr && azioni.Mostra_VerDm10) azioni.Mostra_VerDm10(totali);
  for (totali.TpSer = 5; totali.TpSer >= 1; --totali.TpSer) {
    riga = scelte.Br;
    Prepara_Riga_Totali_DM10(ambiente, scelte, totali, riga);
    // Placed after the build: on the DM10 job kind 4 still goes through Somma_Su_Campo, and just
    // its printing is skipped.
    if (scelte.Tipo_Rilevazione == Rilevazione_DM10 && totali.TpSer == 4) continue;
    // The tail is joined for printing alone; riga goes back to the caller without it.
    Stampa_Riga_Totali(ambiente, scelte, stato, riga + Coda_Riga_Totali(scelte.Br));
  }
  totali.TpSer = 0;
}

void Stampa_Riga_UniemensInd(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                             int numero, const QString& cod_dip, const QString& qualifica,
                             const QString& settimana, const QString& mese, const QString& flag) {
  const QString& Br = scelte.Br;
  QString riga = Br;
  QString testoFlag;
  // Year 2014 leaves the flag blank, 2015 shows it. A blank year reads as 0 and shows none. A flag
  // other than "0" gives S, an empty one included.
  if (scelte.Anno_Sel.trimmed().toInt() > 2014)
    testoFlag = flag == QLatin1String("0") ? QStringLiteral("N") : QStringLiteral("S");
  const QString& campi = scelte.Campi_In_Stampa_5;
  const QString& larghezze = scelte.Lunghezze_Campi_Aree_5;
  // Codes and widths run in parallel, two digits each: the code at position i of campi has its
  // width at position i of larghezze.
  for (qsizetype i = 0; i + 1 < campi.size(); i += 2) {
    const int codice = campi.mid(i, 2).toInt();
    const int width = larghezze.mid(i, 2).toInt();
    int kind = tipo::Testo_Sinistra;
    QString testo;
    try {
      switch (codice) {
        case 1:
          kind = tipo::Testo_Destra;
          testo = QString::number(numero);
          break;
        case 2: {
          QString id = cod_dip;
          Leggi_Id_Dipendente(ambiente, id, testo, 0);
          break;
        }
        case 3: testo = qualifica; break;
        case 4: testo = settimana; break;
        case 5: {
          // Nine one-character cells, then two-character ones: 31 days take 9 + 44 = 53 characters
          // besides the separators. A day beyond the end of mese reads as empty and is padded with
          // blanks.
          for (int d = 1; d <= scelte.Giorni_Mese; ++d) {
            const int w = d < 10 ? 1 : 2;
            const QString c = mese.mid(d - 1, 1);
            riga += (c == QLatin1String("X") ? QString(w, QLatin1Char(' ')) : c.rightJustified(w, QLatin1Char(' '))) + Br;
          }
          // Goes on to the next field, since the day cells already carry their separators; the
          // width read for this code is not used.
          continue;
        }
        case 6: testo = testoFlag; break;
        default: break;
      }
    } catch (const Errore& e) {
      erroreCampoTotali(ambiente, codice, "Stampa_Riga_UniemenInd", e);
      testo.clear();
    }
    riga += output::FormattaStringa(ambiente, testo, kind, width) + Br;
  }
  // Ten blanks are added before the cut at 131: 125 characters become 135 and then 131, while 100
  // become 110. Br then closes the line.
  riga = (riga + QString(10, QLatin1Char(' '))).left(131) + Br;
  Stampa_Riga(ambiente, scelte, stato, riga);
}

void Stampa_Fine_Pagina(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                        const Totali_Elenco& totali) {
  const QString& Br = scelte.Br;
  const int lavoro = scelte.Tipo_Rilevazione;
  const bool esecutivita = lavoro == Rilevazione_DM10 || lavoro == Rilevazione_UniEmens;
  if (dataImpostata(scelte.Data_Stampa)) {
    QString riga = Br + (esecutivita ? QStringLiteral("Data Esecutività:") : QStringLiteral("Data di Stampa:")) +
                   scelte.Data_Stampa;
    Stampa_Riga(ambiente, scelte, stato, riga);
  }
  if (lavoro == Rilevazione_Dma1) {
    QString riga = Br + QStringLiteral(
                            " - <10>=Motivo Cessazione <12>=Tipo Servizio <15>=Giorni Utili ai fini pensionistici. "
                            "Se Par-time = 0.");
    Stampa_Riga(ambiente, scelte, stato, riga);
  } else {
    if (!totali.Note_Ore_Inps[0].isEmpty()) {
      QString riga = Br + totali.Note_Ore_Inps[0] +
                     QStringLiteral(" - Le ore Inps ricalcolate sono diverse da quelle indicate nella colonna Ore. "
                                    "Controllare");
      Stampa_Riga(ambiente, scelte, stato, riga);
    }
    if (!totali.Note_Ore_Inps[1].isEmpty()) {
      QString riga = Br + totali.Note_Ore_Inps[1] +
                     QStringLiteral(" - Ore Inps sulla liquidazione =0; si presume siano errate in presenza di "
                                    "servizio part-time. Controllare");
      Stampa_Riga(ambiente, scelte, stato, riga);
    }
  }
  const QString& variati = totali.Totali_DM10_Variati;
  // The DM10 job passes even without marks and relies on the size test at the end; UniEmens needs
  // the review option and at least one mark.
  const bool nota = lavoro == Rilevazione_DM10 ||
                    (lavoro == Rilevazione_UniEmens && scelte.VerContr && !variati.trimmed().isEmpty());
  if (!nota) return;
  static const char* const testi[] = {"(*)Variato gli importi delle ritenute da versare dall'utente ",
                                      "(*)Variato il numero dei lavoratori Maschi dall'utente ",
                                      "(*)Variato il numero dei lavoratori Femmine dall'utente "};
  // Starts as Br alone, so a longer riga at the end proves that a message was added. Marks "* *"
  // put the first and the third message on one line.
  QString riga = Br;
  for (int i = 0; i < 3; ++i)
    if (variati.mid(i, 1) == QLatin1String("*")) riga += QString::fromUtf8(testi[i]);
  if (riga.size() > Br.size()) Stampa_Riga(ambiente, scelte, stato, riga);
}

}  // namespace returns::monthly
