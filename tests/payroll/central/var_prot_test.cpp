/*
 * Exercises the Var_Prot dialog and Riferimento_Nomina::Scrivi, which both work on a fixed-width
 * reference text. The dialog takes its four fields from set positions of that text, and on closing
 * gives back a text of the same length with those fields rewritten. The tests register a script,
 * open the dialog modally, act on it inside the script and then compare the returned text slice by
 * slice. Scrivi is also called directly for long fields and short references.
 */
#include "payroll/central/var_prot.h"

#include "platform/forms/host.h"
#include "platform/forms/keys.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace {

namespace cu = payroll::cedolino_unico;
namespace mb = platform::mb;
using cu::Var_Prot;

// A reference of 129 characters: protocol, appointment date, level, the two service dates, the
// counters, the six salary columns and the holiday days.
QString riferimento(const QString& prot, const QString& nomina, const QString& inizio, const QString& fine) {
  // Positions count from 0: protocol 1 to 6, appointment date 8 to 17, start 22 to 31, end 33 to
  // 42, and this part ends at 57. leftJustified pads but does not cut, so a longer argument would
  // shift all that follows.
  QString r = QStringLiteral("|") + prot.leftJustified(6) + QStringLiteral("|") + nomina.leftJustified(10) +
              QStringLiteral("|K0|") + inizio.leftJustified(10) + QStringLiteral("|") + fine.leftJustified(10) +
              QStringLiteral("| 1| 0|   18|N|");
  // Six cells of ten characters plus a bar, right-aligned: "    100,00|" up to "    600,00|". They
  // take the length from 58 to 124, and the five characters of the last field bring it to 129.
  for (int k = 0; k < 6; ++k) r += QStringLiteral("%1|").arg(QString::number(100 * (k + 1)) + QStringLiteral(",00"), 10);
  r += QStringLiteral("    3");
  return r;
}

class VarProt : public support::TestConAmbiente {
 protected:
  // Shows the dialog on `rif`, running `script` while it is open; the reference it gave back.
  QString mostra(const QString& rif, std::function<void(Var_Prot&)> script) {
    // Must be registered first: Var_Prot::mostra runs the dialog modally and returns after it has
    // closed, so the script is the one chance to act on it.
    host().onModal<Var_Prot>(QStringLiteral("Var_Prot"), std::move(script));
    return Var_Prot::mostra(ambiente(), QStringLiteral("ROSSI MARIO"), rif);
  }
  // Selecting the whole text first makes the typing replace the old content instead of adding to
  // it.
  static void scrivi(platform::TextField& campo, const QString& testo) {
    ASSERT_TRUE(campo.focus());
    campo.selectAll();
    campo.type(testo);
  }
};

TEST_F(VarProt, LApertura) {
  struct Caso {
    const char* nome;
    QString rif;
    QString protocollo, nomina, inizio, fine;
  };
  // The expected texts give the loading rules: blanks around the protocol go (" 123" shows as
  // "123"), a missing appointment date takes the start date, and whatever is not a date shows as
  // the empty mask.
  const Caso casi[] = {
      {"completo", riferimento(QStringLiteral(" 123"), QStringLiteral("02/09/2024"), QStringLiteral("05/09/2024"),
                               QStringLiteral("30/06/2025")),
       QStringLiteral("123"), QStringLiteral("02/09/2024"), QStringLiteral("05/09/2024"), QStringLiteral("30/06/2025")},
      {"senza data di nomina: il primo giorno di servizio",
       riferimento(QString(), QString(), QStringLiteral("05/09/2024"), QStringLiteral("30/06/2025")), QString(),
       QStringLiteral("05/09/2024"), QStringLiteral("05/09/2024"), QStringLiteral("30/06/2025")},
      {"senza date", riferimento(QStringLiteral("77"), QString(), QString(), QString()), QStringLiteral("77"),
       platform::DateBox::kEmptyText, platform::DateBox::kEmptyText, platform::DateBox::kEmptyText},
      {"date che non sono date", riferimento(QStringLiteral("77"), platform::DateBox::kEmptyText,
                                             QStringLiteral("xx/yy"), platform::DateBox::kEmptyText),
       QStringLiteral("77"), platform::DateBox::kEmptyText, platform::DateBox::kEmptyText,
       platform::DateBox::kEmptyText},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    QString per;
    mostra(c.rif, [&](Var_Prot& d) {
      EXPECT_EQ(d.caption(), Var_Prot::Titolo);
      EXPECT_EQ(d.Lb_Nome.caption(), QStringLiteral("ROSSI MARIO"));
      EXPECT_EQ(d.T_Prot.text(), c.protocollo);
      EXPECT_EQ(d.Dt_Prot0.text(), c.nomina);
      EXPECT_EQ(d.Dt_Prot1.text(), c.inizio);
      EXPECT_EQ(d.Dt_Prot2.text(), c.fine);
      per = d.Lb_Per.caption();
      // A close mode other than the three of the next test, which are refused while the protocol
      // is blank. The second case has no protocol and still has to close.
      d.host().closeForm(d, platform::UnloadMode::TaskManager);
    });
    // The caption repeats the raw characters of the reference, not the cleaned date boxes: with
    // "xx/yy" the box shows the empty mask while the caption keeps "xx/yy" and its padding.
    EXPECT_EQ(per, QStringLiteral("Nomina dal ") + c.rif.mid(22, 10) + QStringLiteral(" al ") + c.rif.mid(33, 10));
  }
}

TEST_F(VarProt, LeDueVerificheValgonoPerOkChiusuraEdEsc) {
  // 0 "&Ok", 1 the close box, 2 Esc.
  for (int modo = 0; modo < 3; ++modo) {
    SCOPED_TRACE(modo);
    // Returns true when the dialog has really closed, so the three ways out can share the same
    // expectations. Esc is sent to a control, which therefore needs the focus first.
    const auto chiudi = [modo](Var_Prot& d) {
      if (modo == 0) return d.CmdOK.click() && !d.isLoaded();
      if (modo == 1) return d.host().closeForm(d, platform::UnloadMode::ControlMenu);
      d.T_Prot.focus();
      d.T_Prot.pressKeyDown(platform::keys::Escape);
      return !d.isLoaded();
    };
    // The host keeps its messages across the three rounds, and each round adds two, so counts are
    // taken from this starting point.
    const size_t prima = host().messages().size();
    // With no start date either, the appointment date cannot be filled from it, and both checks
    // have something to refuse.
    const QString rif = riferimento(QString(), QString(), QString(), QStringLiteral("30/06/2025"));
    host().answerMessage(mb::Ok, Var_Prot::Messaggio_Protocollo);
    host().answerMessage(mb::Ok, Var_Prot::Messaggio_Data);
    const QString dopo = mostra(rif, [&](Var_Prot& d) {
      // Protocol and date are both missing, yet one message is expected: the protocol is checked
      // first and stops the closing there.
      EXPECT_FALSE(chiudi(d));
      ASSERT_EQ(host().messages().size(), prima + 1);
      EXPECT_EQ(host().messages().back().text, Var_Prot::Messaggio_Protocollo);
      EXPECT_EQ(host().messages().back().title, Var_Prot::Titolo);
      // 0x70 keeps the icon bits of the message style and leaves out those for the buttons.
      EXPECT_EQ(host().messages().back().style & 0x70, mb::Information);
      scrivi(d.T_Prot, QStringLiteral("4521"));
      EXPECT_FALSE(chiudi(d));
      ASSERT_EQ(host().messages().size(), prima + 2);
      EXPECT_EQ(host().messages().back().text, Var_Prot::Messaggio_Data);
      // Just the digits are typed; the box puts in the slashes, and 03/09/2024 arrives in the
      // reference.
      scrivi(d.Dt_Prot0, QStringLiteral("03092024"));
      EXPECT_TRUE(chiudi(d));
    });
    EXPECT_EQ(dopo.size(), rif.size());
    EXPECT_EQ(dopo.mid(1, 6), QStringLiteral("4521  "));
    EXPECT_EQ(dopo.mid(8, 10), QStringLiteral("03/09/2024"));
    // The start date went in as ten blanks and comes back as the empty mask, also ten characters
    // wide, so the positions after it hold.
    EXPECT_EQ(dopo.mid(22, 10), platform::DateBox::kEmptyText);
    EXPECT_EQ(dopo.mid(33, 10), QStringLiteral("30/06/2025"));
    // Half-open ranges covering all that lies outside the four fields: the bars at 0, 7 and 32,
    // the "|K0|" at 18 to 21, and the tail from 43 on. None of it may change.
    for (const auto& [da, a] : {std::pair{0, 1}, {7, 8}, {18, 22}, {32, 33}, {43, 129}})
      EXPECT_EQ(dopo.mid(da, a - da), rif.mid(da, a - da));
  }
}

TEST_F(VarProt, LaScritturaAlSuoPosto) {
  const QString rif = riferimento(QStringLiteral("1"), QStringLiteral("01/01/2024"), QStringLiteral("02/01/2024"),
                                  QStringLiteral("03/01/2024"));
  struct Caso {
    const char* nome;
    QString rif, protocollo, nomina, inizio, fine, atteso;
  };
  // A leading blank in the protocol is kept and the field filled to six (" 12   "), while
  // "1234567" is cut to "123456". A reference of 16 characters is not lengthened: the date is
  // written as far as "05/02/20" and the rest is dropped. The tail is taken from 44 because the
  // expected text already has the bar at 43.
  const Caso casi[] = {
      {"protocollo con un blank davanti", rif, QStringLiteral(" 12"), QStringLiteral("05/02/2024"),
       platform::DateBox::kEmptyText, QStringLiteral("30/06/2024"),
       QStringLiteral("| 12   |05/02/2024|K0|  /  /    |30/06/2024|") + rif.mid(44)},
      {"protocollo di sei caratteri e oltre", rif, QStringLiteral("1234567"), QStringLiteral("05/02/2024"),
       QStringLiteral("02/01/2024"), QStringLiteral("03/01/2024"),
       QStringLiteral("|123456|05/02/2024|K0|02/01/2024|03/01/2024|") + rif.mid(44)},
      {"riferimento corto", QStringLiteral("|9     |01/01/20"), QStringLiteral("8"), QStringLiteral("05/02/2024"),
       QStringLiteral("02/01/2024"), QStringLiteral("03/01/2024"), QStringLiteral("|8     |05/02/20")},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(cu::Riferimento_Nomina::Scrivi(c.rif, c.protocollo, c.nomina, c.inizio, c.fine), c.atteso);
  }
}

}  // namespace
