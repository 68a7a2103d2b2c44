/*
 * Loads one year's settings from the shared INI file into the window and answers whether that
 * worked. The year text is checked first, then the values are read and converted into locals, and
 * the members are assigned together at the end. A year without parameters opens the parameter
 * dialog once before the load gives up. Failures end in a message box and false; those met while
 * reading come before the final assignments, though a default may already have gone to the file.
 */
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "returns/monthly/qvstdm10.h"
#include "shell/date.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>
#include <QRegularExpression>

namespace returns::monthly {

namespace {

const QString kAmbiente = QStringLiteral("AMBIENTE");
const QString kPathImgSti = QStringLiteral("C:\\PROGRAMMI\\CARDOLITE\\IMG\\");

// A fixed-width value keeps the blanks it begins with (the settings give a value written between
// quotes back whole); only its end is trimmed.
QString aDestraParametro(const QString& testo) {
  QString t = testo;
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  // A value of blanks alone comes back empty, so the isEmpty() tests of the caller treat it like a
  // missing one.
  return t.trimmed().isEmpty() ? QString() : t;
}

int numeroParametro(const QString& testo) {
  return int(shell::Valore_Iniziale(testo.trimmed()));
}

// "dd/mm/yyyy" (or d/m/yyyy) as eight digits year first.
QString dataRovesciata(const QString& testo) {
  // The two-digit form is tried first. 5/3/2010 fails it, passes the second format and goes on as
  // 05/03/2010, so RovesciaData gets the same shape either way. A text that fails both ends the
  // whole load, through the catch of leggi_Parametri_Area.
  QDate data = QDate::fromString(testo, QStringLiteral("dd/MM/yyyy"));
  if (!data.isValid()) data = QDate::fromString(testo, QStringLiteral("d/M/yyyy"));
  if (!data.isValid())
    throw platform::Errore(platform::codici::TipoNonCorrispondente,
                           QStringLiteral("La data di riferimento della retribuzione teorica <") + testo +
                               QStringLiteral("> non è valida"));
  return shell::RovesciaData(data.toString(QStringLiteral("dd/MM/yyyy")));
}

}  // namespace

bool QVSTDM10::leggi_Parametri_Area(const QString& Anno) {
  static const QRegularExpression quattroCifre(QStringLiteral("^[0-9]{4}$"));
  const QString anno = Anno.trimmed();
  // Exactly four digits pass, so the toInt() below cannot fail.
  if (!quattroCifre.match(anno).hasMatch()) {
    host().messageBox(QStringLiteral("L'anno <") + Anno +
                          QStringLiteral("> non è valido: indicare l'anno con quattro cifre."),
                      platform::mb::Information, caption());
    return false;
  }
  const int y = anno.toInt();
  try {
    const QString file = shell::File_Ini_Condiviso(ambiente_);
    const QString sezione = Sezione_Dm10(y);

    returns::Parametri_Form pf{};
    // What the dialog leaves in `proposta` is not used: the key is read again from the file, and
    // only a value stored there lets the load go on.
    if (aDestraParametro(platform::ini::readString(file, sezione, Chiave_Parametri)).isEmpty()) {
      returns::Parametri_Form proposta{};
      mostraParametri_(y, Modo_Chiamata, proposta);
      if (aDestraParametro(platform::ini::readString(file, sezione, Chiave_Parametri)).isEmpty()) {
        host().messageBox(QStringLiteral("I parametri dell'anno ") + anno +
                              QStringLiteral(" non sono stati impostati. Impossibile continuare."),
                          platform::mb::Information, caption());
        return false;
      }
    }

    // The values are picked by position below, so a key inserted or moved here shifts the v.at()
    // indexes.
    const QStringList v = platform::ini::readStrings(
        file, sezione,
        {Chiave_Parametri, Chiave_Comp_Ordin, Chiave_Comp_Acces, Chiave_Path_Files, Chiave_Codice_Ateco,
         Chiave_No_Ril_Con, Chiave_Ord_x_Stru, Chiave_Tipo_Contribuzione, Chiave_Strutture_Su_V1,
         QStringLiteral("Data_Rif_X_Retr_Teorica"), Chiave_Ritenute_Espero, Chiave_Si_Ret_Eff,
         QStringLiteral("Voci_Acces"), QStringLiteral("Voci_Fisse"), QStringLiteral("Campo_RsvS")});
    pf[0] = aDestraParametro(v.at(0));
    if (pf[0].isEmpty()) {
      // Emptied by another workstation between the two readings.
      host().messageBox(QStringLiteral("I parametri dell'anno ") + anno +
                            QStringLiteral(" non sono stati impostati. Impossibile continuare."),
                        platform::mb::Information, caption());
      return false;
    }
    pf[1] = aDestraParametro(v.at(1));
    pf[2] = aDestraParametro(v.at(2));
    pf[3] = v.at(3).trimmed();
    const QString ateco = v.at(4).trimmed();
    const int noRilCon = numeroParametro(v.at(5));
    const int ordXStru = numeroParametro(v.at(6));

    QString tipoContribuzione = v.at(7).trimmed();
    if (tipoContribuzione.isEmpty()) {
      tipoContribuzione = QStringLiteral("71");
      platform::ini::writeStringIfEmpty(file, sezione, Chiave_Tipo_Contribuzione, tipoContribuzione);
    }

    QString strutture = v.at(8);
    // Forced to exactly 160 characters: a shorter value is filled with '0' on the right, a longer
    // one is cut. The four blocks of 40 taken below rely on this length.
    if (strutture.size() != 160) strutture = strutture.leftJustified(160, QLatin1Char('0'), true);

    const QString riferimento = v.at(9).trimmed();
    const QString dtRif = riferimento.isEmpty() ? QString() : dataRovesciata(riferimento);

    QString espero = v.at(10);
    // Blanks are not trimmed here, so only a really empty value takes the default; unlike
    // Tipo_Contribuzione and Si_Ret_Eff, it is not written to the file.
    if (espero.isEmpty()) espero = Ritenute_Espero_Predefinite;

    QString retEff = v.at(11).trimmed();
    if (retEff.isEmpty()) {
      retEff = QStringLiteral("1");
      platform::ini::writeStringIfEmpty(file, sezione, Chiave_Si_Ret_Eff, retEff);
    }

    pf[4] = aDestraParametro(platform::ini::readString(file, Sezione_770(y), Chiave_Codici_770));
    const QStringList produttore = platform::ini::readStrings(
        file, kAmbiente, {QStringLiteral("Cf_Brondal"), QStringLiteral("Pi_Brondal")});
    platform::ini::writeStringIfEmpty(file, kAmbiente, QStringLiteral("Path_Img_Sti"), kPathImgSti);

    // Everything read: the window takes the year.
    Parametri_Form = pf;
    Par_Dialogo = y;
    Codice_Ateco = ateco;
    No_Ril_Con = noRilCon;
    Ord_x_Stru = ordXStru;
    Tipo_Contribuzione = tipoContribuzione;
    // The first and third blocks of 40 are joined into 80 characters; the second and fourth, from
    // 40 and 120, go to Strutture_Arretrati.
    Str_Su_V1 = strutture.mid(0, 40) + strutture.mid(80, 40);
    Strutture_Arretrati = {strutture.mid(40, 40), strutture.mid(120, 40)};
    Dt_Rif_Esterna = dtRif;
    // Three codes of four characters, from positions 0, 4 and 8; a shorter text leaves the later
    // ones short or empty.
    for (int i = 0; i < 3; ++i) Codici_Ritenute_Espero[std::size_t(i)] = espero.mid(i * 4, 4);
    Si_Ret_Per = numeroParametro(retEff);
    Voci_Acces = v.at(12).trimmed();
    Voci_Fisse = v.at(13).trimmed();
    Campo_RsvS = v.at(14).trimmed();
    Cf_Brondal = produttore.at(0).trimmed();
    Pi_Brondal = produttore.at(1).trimmed();
    // Fixed positions counted from 0: 143 to 153 here, 154 to 164 on the next line. They hold
    // because aDestraParametro keeps leading blanks; trimming the front would shift both.
    Variabili.Cf_Dicast = Parametri_Form[4].mid(143, 11);
    Variabili.Cf_Amm_ne = Parametri_Form[4].mid(154, 11);
    Passa_Par_A_Variabili(Parametri_Form, Variabili);
    annoLetto_ = anno;
    return true;
  } catch (const std::exception& e) {
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    const long n = errore != nullptr ? errore->numero() : shell::Errore_Interno;
    host().messageBox(QStringLiteral("Si è verificato l'errore") + shell::Str(n) +
                          QStringLiteral(" in leggi_Parametri_Area"),
                      platform::mb::OkOnly);
    return false;
  }
}

}  // namespace returns::monthly
