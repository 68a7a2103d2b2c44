#pragma once

#include <QString>

#include <array>
#include <optional>

namespace prints::staff_documents {

// The section of the shared settings file that keeps the staff document definitions.
QString Sezione_Documenti_Personale();

// The two definitions written when the section is empty, for places 0 and 1.
inline constexpr std::array<const char*, 2> Definizioni_Predefinite{
    "|Lista dei parametri stampabili su documenti del Personale|ParStDip.rtf|||||",
    "|Lettera trasmissione congedi parentali a MEF|Invio_Decreto_Assenza.rtf|||||"};

// A saved definition as the window applies it: the description and five fields, the first being
// the template's file name.
struct Definizione_Documento {
  QString descrizione;
  std::array<QString, 5> campi;
};

// The definition a stored value holds; nothing when the value (past its leading "|") is blank.
// Throws platform::Errore 5 when no "|" closes the description.
std::optional<Definizione_Documento> Leggi_Definizione(const QString& valore);

// The stored value of the window's definition: "|" description "|" and each field followed by "|"
// (an empty one as "|" alone). `modo` becomes 1 when some field is not blank, else 0 (nothing to save).
QString Testo_Definizione(const QString& descrizione, const std::array<QString, 5>& campi, int& modo);

}  // namespace prints::staff_documents
