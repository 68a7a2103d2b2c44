#pragma once

// The three prints of the central-payroll list window: the list on screen ("Stampa Tabella"), the
// saved rows of each employee ("Stampa Liquid. per Dipendente") and the summary of the saved lists
// ("Stampa Riep. Liquidazioni"), on printer, preview or file, with their driver.

#include <QString>

namespace payroll::cedolino_unico {

class QVSTGECU;

inline const QString Messaggio_Tabella_Da_Stampare = QStringLiteral("Occorre Selezionare la Tabella da Stampare");
inline const QString Messaggio_Cognome_Finale =
    QStringLiteral("Il Cognome Finale deve essere maggiore del Cognome Iniziale");
inline const QString Domanda_Decreto = QStringLiteral("Vuoi Stampare il decreto di disposizione della Spesa? ");

// The captions of the period column of the supply-teacher list print (two rows) and of the listing
// per employee (one row), 54 characters each.
inline const QString Didascalia_Periodo_Lista_1 =
    QStringLiteral("Num.  |Data Pro|Qu|Data Ini|Data Fin|gg|gg|Ore  |gg   ");
inline const QString Didascalia_Periodo_Lista_2 =
    QStringLiteral("Prot. |Nomina  |al|Servizio|Servizio|Pa|Ri|Serv.|Ferie");
inline const QString Didascalia_Periodo_Dip = QStringLiteral("Num.  |Data Pro|Qu|Data Ini|Data Fin|gp|gr|Ore S|gg Fe");

// What the prints show of a period line: protocol, appointment date, level, start and end of the
// service (dates as dd/mm/yy), days paid and reduced, weekly hours and holiday days, 54 characters.
// The listing per employee shows "|" and five blanks for holiday days that are all blank.
QString Estratto_Periodo_Lista(const QString& nota);
QString Estratto_Periodo_Dip(const QString& nota);

// The foot of every print: "Data di Stampa:" and the print date; in run mode "S" the legend of the
// marks (1) and (2) of the columns 7 and 8 when they are described.
QString Piede_Stampa_CU(const QVSTGECU& f);

// The print of the chosen work kind (2, 3 or 4) on the chosen device: the page header, the rows,
// the foot, the closing message, after the list print the question of the spending decree, then
// the window's list and fields cleared.
void Stampa_CU(QVSTGECU& f);

}  // namespace payroll::cedolino_unico
