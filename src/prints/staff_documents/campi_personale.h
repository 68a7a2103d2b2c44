#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace prints::staff_documents {

// Where the value of a staff document's field comes from, by its code.
enum class Fonte {
  Nessuna,     // 0, 4-9, 36-39, 51-78, 250 and above: the field disappears from the line
  Articolo,    // 1-3: by the employee's sex
  Scuola,      // 10-35: school data and signatures (field = code)
  Finestra,    // 40-50: values of the window
  Badge,       // 79: the employee's badge number
  Libero,      // 80-99: typed by the person once per run
  Dipendente,  // 100-149: the employee's own data (field = code - 100)
  Servizio,    // 150-199: the service period of the document (field = code - 150)
  Assenza,     // 200-249: the absence of the document (field = code - 200)
};
Fonte Fonte_Codice(int codice);

// A field's text and the FormattaStringa kind that fits it to the field's width.
struct Testo_Campo {
  QString testo;
  int tipo = 0;
};

// The values of the window that codes 40 to 50 print.
struct Valori_Finestra {
  QString Anno_Sc1;
  QString Anno_Sc2;
  QString Qualifica;    // the chosen entry of "Qualifica Retr." as listed, "" when none
  QString Tipo_Nomina;  // the chosen entry of "Tipo Nomina" as listed
  QString Data_Stampa;  // dd/mm/yyyy
};

// The text of codes 1 to 3 (by `sesso`, "F" or anything else) and 40 to 50; nothing for other codes.
std::optional<Testo_Campo> Campo_Finestra(int codice, const QVariant& sesso, const Valori_Finestra& finestra);

// The Italian name of month `id` ("GENNAIO" ... "DICEMBRE"); any other number leaves `Stringa`.
void Leggi_Mese(int id, QString& Stringa);

// Employee field 40: country code and check digits each padded and cut to 2, "-" between, then the
// CIN as it is; a Null part counts as empty ("IT", "5", "X" give "IT-5 -X").
QString Testa_Iban(const QVariant& paese, const QVariant& controllo, const QVariant& cin);
// Employee field 32: "0" "Attivo", "1" "Sosp.Retrib.", "2" "Sosp.Totale", any other value unchanged.
QString Sospensione_Retribuzione(const QVariant& valore);
// Employee field 36 by the numeric value (empty, Null or not a number count as 0).
QString Modalita_Pagamento(const QVariant& valore);

// Service fields 30 to 32 as plain number texts: the yearly amount (salary plus supplement, a Null
// counting as 0), a twelfth of it and its 80 per cent.
struct Importi_Annui {
  QString annuo;
  QString mensile;
  QString ottanta_per_cento;
};
Importi_Annui Calcola_Importi_Annui(const QVariant& stipendio, const QVariant& integrativa);

}  // namespace prints::staff_documents
