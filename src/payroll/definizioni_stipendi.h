#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace payroll {

// "SELEZIONI SU STAMPE RETRIBUZIONI" and "LUNGHEZZA CAMPI SU STAMPE RETRIBUZIONI".
QString Sezione_Selezioni_Retribuzioni();
QString Sezione_Lunghezze_Retribuzioni();
// The section of the contract-arrears parameters.
inline const QString Sezione_Arretrati = QStringLiteral("PARAMETRI PER CALCOLO ARRETRATI C.C.N.L 2005");
inline const QString Chiave_Aggiorna_2007 = QStringLiteral("Aggiorna_Campi_Su_Stipendi_2007");

// The seventeen built-in print definitions, slot 000 first.
const QStringList& Stampe_Predefinite_Stipendi();
// The built-in width strings of sections 0, 2, 3, 4 and 5.
const std::array<QString, 5>& Lunghezze_Predefinite_Stipendi();
// The built-in contract-arrears parameters (Parametri_Form 2 to 5).
const std::array<QString, 4>& Parametri_Arretrati_Predefiniti();

}  // namespace payroll
