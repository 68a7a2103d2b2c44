/*
 * Reads an institute's payroll parameters and turns a pay qualification into its group and its
 * INPDAP codes. A fixed table, tried from the top, settles a qualification by itself except in
 * group K4, where the weekly hours choose and, failing them, the employee's own code or the school
 * order of the principal institute. The two public functions share no state and do not call each
 * other. Both report lookup errors to the person and carry on, so a caller sees a fault only as an
 * empty or fallback result.
 */
#include "returns/monthly/qualifiche_inpdap.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "returns/letture_invii.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QStringList>
#include <QVariant>

#include <array>

namespace returns::monthly {

namespace {

// One row ties a group to its qualifications. The first row that holds a qualification ends the
// search, so a code listed in two rows would never reach the second.
struct Gruppo_Inpdap {
  const char* gruppo;
  const char* qualifiche;  // the VOVED codes, two characters each, separated by blanks
  const char* codici;      // 18 characters; empty for K4, which goes by the weekly hours
};

// Qualifiche_Inpdap: the groups in the order they are tried.
constexpr std::array<Gruppo_Inpdap, 10> Qualifiche_Inpdap{{
    {"K1", "K1 X1 Y1 R1 S1 T1 U1 V1 P1 Q1 N1 M1 L1", "011617011124011121"},
    {"K2", "K2 X2 Y2 R2 S2 T2 U2 V2 P2 Q2 N2 M2 L2", "012613012118012117"},
    {"K3", "K3 X3 Y3 R3 S3 T3 U3 V3 P3 Q3 N3 M3 L3", "012613012118012117"},
    {"K4", "K4 X4 Y4 R4 S4 T4 U4 V4 P4 Q4 N4 M4 L4", ""},
    {"K5", "K5 X5 Y5 R5 S5 T5 U5 V5 P5 Q5 N5 M5 L5", "014145014144014143"},
    {"K6", "K6 X6 Y6 R6 S6 T6 U6 V6 P6 Q6 N6 M6 L6", "016137016136016135"},
    {"K7", "K7 X7 Y7 K8 X8 Y8 R7 S7 T7 R8 S8 T8 U7 U8 V7 P7 Q7 N7 M7 L7", "016133016134016132"},
    {"K9", "K9 X9 Y9 R9 S9 T9", "0000000000000D0158"},
    {"KC", "KA XA YA KC XC YC RA SA TA RC SC TC UC PC NC MC LC", "011619011123011122"},
    {"KD", "KB XB YB KD XD YD RB SB TB RD SD TD UD PD ND MD LD", "013160013160013159"},
}};

const QString K4_24 = QStringLiteral("014153014152014154");
const QString K4_25 = QStringLiteral("014157014156014155");
const QString K4_30 = QStringLiteral("014648014647014646");

}  // namespace

void Leggi_Parametri_Stipendi(platform::Ambiente& ambiente, const QString& Istituto, QString& Risultato,
                              int Selettore) {
  Risultato.clear();
  try {
    // Through the run's memory: the parameters do not change while a run reads them. A missing row
    // is read again each time.
    const output::Lettura_Codice l = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_sti_par_ist"), {QStringLiteral("fs_pist_user_id")},
        {Istituto},
        {QStringLiteral("fs_pist_matr_inps"), QStringLiteral("fs_pist_cod_att"),
         QStringLiteral("fs_pist_inpdap")});
    // Without a row the text stays empty, as cleared above, and the person is told nothing.
    for (int i = 0; i < 3; ++i)
      if (l.numeroErrore(i) == platform::codici::NessunRecordCorrente) return;
    switch (Selettore) {
      case 0: Risultato = l.testoNonNullo(0); break;
      case 1:
        if (!l.valore(1).isNull()) Risultato = l.testo(1);
        break;
      case 2:
        if (!l.valore(2).isNull()) {
          const QString codice = l.testo(2).trimmed();
          // A code that counts as zero becomes five zeros; a longer one is cut, so "1234567" gives
          // "12345".
          Risultato = shell::Valore_Iniziale(codice) == 0 ? QStringLiteral("00000") : codice.left(5);
        }
        break;
      default: break;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Parametri_Stipendi"), e);
  }
}

void Leggi_Id_Qualifica(platform::Ambiente& ambiente, const QString& Qualifica, int Ore, QString& Codici,
                        QString& Gruppo, const Contesto_Qualifica& contesto) {
  if (Qualifica.size() != 2) return;
  for (const Gruppo_Inpdap& g : Qualifiche_Inpdap) {
    // Splitting compares whole codes: a search in the joined text would also accept "1 ", which
    // lies across "K1 X1".
    const QStringList codici = QString::fromLatin1(g.qualifiche).split(QLatin1Char(' '));
    if (!codici.contains(Qualifica)) continue;
    // The group is that of the table row, not the qualification itself: "K8" gives "K7" and "KA"
    // gives "KC".
    Gruppo = QString::fromLatin1(g.gruppo);
    if (*g.codici) {
      Codici = QString::fromLatin1(g.codici);
      return;
    }
    // 36 hours take the last set, like any number from 30 up; 18 or 27 match no branch and go on
    // to the lookups.
    if (Ore == 24) {
      Codici = K4_24;
    } else if (Ore == 25) {
      Codici = K4_25;
    } else if (Ore >= 30) {
      Codici = K4_30;
    } else {
      // The employee's own INPS code, else by the principal institute's school order. The lookups
      // tell their own faults; what they could not read counts as empty.
      QString dipendente = contesto.Dipendente;
      QString codice;
      try {
        // A failure here empties the code, which leads on to the school order instead of ending
        // the choice.
        Leggi_Id_Dipendente(ambiente, dipendente, codice, 12);
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Qualifica"), e);
        codice.clear();
      }
      if (shell::Valore_Iniziale(codice) != 0) {
        // Pads to six digits and repeats the code three times: "4153" becomes "004153", then
        // "004153004153004153". Of a longer code the last six characters remain.
        const QString sei = (QStringLiteral("000000") + codice).right(6);
        Codici = sei + sei + sei;
      } else {
        QString ordine;
        try {
          Leggi_Id_Scuola_Istituto(ambiente, contesto.Istituto_Principale, ordine, 9);
        } catch (const std::exception& e) {
          shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Qualifica"), e);
          ordine.clear();
        }
        // An order left empty, also after a failed lookup, is none of these and takes the set for
        // 30 hours.
        const bool primaria =
            ordine == QLatin1String("IC") || ordine == QLatin1String("EE") || ordine == QLatin1String("AA");
        Codici = primaria ? K4_24 : K4_30;
      }
    }
    return;
  }
}

}  // namespace returns::monthly
