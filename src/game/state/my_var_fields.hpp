#pragma once

// Every field of the progress registry, written once: name, kind, initial value, and whether the
// saved game carries it. The members of MyVar and its table by name are both generated from this
// list, so a field added here is declared, reset, saved, loaded and reachable by name at once.
//
// Kinds: Boolean (bool), Int (int), Number (double), String (std::string).
// Every Boolean starts false and, apart from the transient ones, `opens` and `HitClip`, only ever
// goes from false to true during a game.
#define QS_MY_VAR_FIELDS(X)                                                                    \
  /* Shell and scene */                                                                        \
  X(lastFrame, Int, 0, Saved)                                                                  \
  X(pframe, String, "", Saved)                                                                 \
  X(bgf, Int, 1, Saved)                                                                        \
  X(TopCount, Number, 0, Saved)                                                                \
  X(opens, Boolean, false, Saved)                                                              \
  X(HitClip, Boolean, false, Saved)                                                            \
  X(DragClip, Boolean, false, Saved)     /* reserved */                                        \
  X(panelFrame, Number, 1, Saved)        /* reserved */                                        \
  X(cframe, Int, 1, Saved)               /* reserved */                                        \
  X(menu_clicked, Boolean, false, Saved) /* reserved */                                        \
  /* Navigation */                                                                             \
  X(gate_clicked, Boolean, false, Saved)                                                       \
  X(gate_moved, Boolean, false, Saved)                                                         \
  X(arrow_board1, Boolean, false, Saved)                                                       \
  X(arrow_board2, Boolean, false, Saved)                                                       \
  X(arrow_board, Boolean, false, Saved) /* reserved */                                         \
  /* Pieces of each stacked item held in the inventory */                                     \
  X(IconCount, Number, 0, Saved)  /* steel piece */                                            \
  X(IconCount1, Number, 0, Saved) /* iron piece */                                             \
  X(IconCount2, Number, 0, Saved) /* plate */                                                  \
  X(IconCount3, Number, 0, Saved) /* cylinder */                                               \
  X(IconCount4, Number, 0, Saved) /* black piece */                                            \
  X(ClueCount, Number, 0, Saved)  /* reserved */                                               \
  /* Drag puzzle Symbol224_393: pieces on the goal, which piece went first and second, where */ \
  X(tyre, Number, 0, Saved)                                                                    \
  X(t1, Number, 0, Saved)                                                                      \
  X(t2, Number, 0, Saved)                                                                      \
  X(tx1, Number, 0, Saved)                                                                     \
  X(ty1, Number, 0, Saved)                                                                     \
  X(tx2, Number, 0, Saved)                                                                     \
  X(ty2, Number, 0, Saved)                                                                     \
  /* Chain A: wall code, valve, drain */                                                       \
  X(wall_seen1, Boolean, false, Saved)                                                         \
  X(wall_seen2, Boolean, false, Saved)                                                         \
  X(wall_seen3, Boolean, false, Saved)                                                         \
  X(wall_seen4, Boolean, false, Saved)                                                         \
  X(wall_seen5, Boolean, false, Saved)                                                         \
  X(wall_used, Boolean, false, Saved)                                                          \
  X(valve_taken, Boolean, false, Saved)                                                        \
  X(steel_taken3, Boolean, false, Saved)                                                       \
  X(valve_hitted, Boolean, false, Saved)                                                       \
  X(valve_rotate, Boolean, false, Saved)                                                       \
  X(water_drain, Boolean, false, Saved)                                                        \
  /* Chain B: crab code, needle, switch, lights, flower code, shovel */                        \
  X(crab_seen, Boolean, false, Saved)                                                          \
  X(crab_used, Boolean, false, Saved)                                                          \
  X(needle_taken, Boolean, false, Saved)                                                       \
  X(steel_taken1, Boolean, false, Saved)                                                       \
  X(needle_hitted, Boolean, false, Saved)                                                      \
  X(swen_seen, Boolean, false, Saved)                                                          \
  X(swen_used, Boolean, false, Saved)                                                          \
  X(switch_taken, Boolean, false, Saved)                                                       \
  X(switch_hitted, Boolean, false, Saved)                                                      \
  X(switch_clicked, Boolean, false, Saved)                                                     \
  X(lights_on, Boolean, false, Saved)                                                          \
  X(flowers_seen, Boolean, false, Saved)                                                       \
  X(flowers_used, Boolean, false, Saved)                                                       \
  X(shovel_taken, Boolean, false, Saved)                                                       \
  X(shovel_hitted, Boolean, false, Saved)                                                      \
  X(steel_taken4, Boolean, false, Saved)                                                       \
  /* Chain C: steel pieces, axe, colour sequence, screws */                                    \
  X(steel_taken2, Boolean, false, Saved)                                                       \
  X(steel_hitted1, Boolean, false, Saved)                                                      \
  X(steel_hitted2, Boolean, false, Saved)                                                      \
  X(steel_hitted3, Boolean, false, Saved)                                                      \
  X(steel_hitted4, Boolean, false, Saved)                                                      \
  X(all_steel_hitted, Boolean, false, Saved)                                                   \
  X(axe_taken, Boolean, false, Saved)                                                          \
  X(axe_hitted, Boolean, false, Saved)                                                         \
  X(colors_seen, Boolean, false, Saved)                                                        \
  X(colors_used, Boolean, false, Saved)                                                        \
  X(screw_taken, Boolean, false, Saved)                                                        \
  X(screw_hitted1, Boolean, false, Saved)                                                      \
  X(screw_hitted2, Boolean, false, Saved)                                                      \
  X(screw_hitted3, Boolean, false, Saved)                                                      \
  X(screw_hitted4, Boolean, false, Saved)                                                      \
  X(all_screw_hitted, Boolean, false, Saved)                                                   \
  X(plate_taken4, Boolean, false, Saved)                                                       \
  /* Chain D: plates, dot puzzle, black pieces, need code, salt paper, arrow-drum code, */     \
  /* number sequence, cylinders, 396 code, paper sequence */                                   \
  X(plate_taken1, Boolean, false, Saved)                                                       \
  X(plate_taken2, Boolean, false, Saved)                                                       \
  X(plate_taken3, Boolean, false, Saved)                                                       \
  X(plate_hitted1, Boolean, false, Saved)                                                      \
  X(plate_hitted2, Boolean, false, Saved)                                                      \
  X(plate_hitted3, Boolean, false, Saved)                                                      \
  X(plate_hitted4, Boolean, false, Saved)                                                      \
  X(all_plate_hitted, Boolean, false, Saved)                                                   \
  X(paper_taken2, Boolean, false, Saved)                                                       \
  X(roll_clicked2, Boolean, false, Saved)                                                      \
  X(dot_puzzle_seen, Boolean, false, Saved)                                                    \
  X(dot_puzzle_used, Boolean, false, Saved)                                                    \
  X(black_taken1, Boolean, false, Saved)                                                       \
  X(black_taken2, Boolean, false, Saved)                                                       \
  X(black_hitted1, Boolean, false, Saved)                                                      \
  X(black_hitted2, Boolean, false, Saved)                                                      \
  X(all_black_hitted, Boolean, false, Saved)                                                   \
  X(need1, Boolean, false, Saved)                                                              \
  X(need2, Boolean, false, Saved)                                                              \
  X(need_used, Boolean, false, Saved)                                                          \
  X(saltpaper_taken, Boolean, false, Saved)                                                    \
  X(saltpaper_hitted, Boolean, false, Saved)                                                   \
  X(arrow_drum_seen, Boolean, false, Saved)                                                    \
  X(arrow_drum_used, Boolean, false, Saved)                                                    \
  X(paper_taken1, Boolean, false, Saved)                                                       \
  X(roll_clicked1, Boolean, false, Saved)                                                      \
  X(numbers_seen, Boolean, false, Saved)                                                       \
  X(numbers_used, Boolean, false, Saved)                                                       \
  X(cylinder_taken1, Boolean, false, Saved)                                                    \
  X(cylinder_taken2, Boolean, false, Saved)                                                    \
  X(cylinder_taken3, Boolean, false, Saved)                                                    \
  X(cylinder_hitted1, Boolean, false, Saved)                                                   \
  X(cylinder_hitted2, Boolean, false, Saved)                                                   \
  X(cylinder_hitted3, Boolean, false, Saved)                                                   \
  X(all_cylinder_hitted, Boolean, false, Saved)                                                \
  X(num_396_seen, Boolean, false, Saved)                                                       \
  X(num_396_used, Boolean, false, Saved)                                                       \
  X(paper_taken3, Boolean, false, Saved)                                                       \
  X(roll_clicked3, Boolean, false, Saved)                                                      \
  X(paper_seen, Boolean, false, Saved)                                                         \
  X(paper_used, Boolean, false, Saved)                                                         \
  X(btn4_taken, Boolean, false, Saved)                                                         \
  X(btn5_taken, Boolean, false, Saved)                                                         \
  X(btn6_taken, Boolean, false, Saved)                                                         \
  /* Chain E: buttons, rod, shapes code, knife and hammer, iron pieces and board, */           \
  /* iron-shapes code, box sequence, first wheel, handle, hello code, key, torch, light, */    \
  /* dot sequence, second wheel (the way out) */                                               \
  X(fser_seen, Boolean, false, Saved)                                                          \
  X(fser_used, Boolean, false, Saved)                                                          \
  X(btn1_taken, Boolean, false, Saved)                                                         \
  X(btn2_taken, Boolean, false, Saved)                                                         \
  X(btn3_taken, Boolean, false, Saved)                                                         \
  X(btn_hitted1, Boolean, false, Saved)                                                        \
  X(btn_hitted2, Boolean, false, Saved)                                                        \
  X(btn_hitted3, Boolean, false, Saved)                                                        \
  X(btn_hitted4, Boolean, false, Saved)                                                        \
  X(btn_hitted5, Boolean, false, Saved)                                                        \
  X(btn_hitted6, Boolean, false, Saved)                                                        \
  X(all_btn_hitted, Boolean, false, Saved)                                                     \
  X(numbers_arranged, Boolean, false, Saved)                                                   \
  X(rod_taken, Boolean, false, Saved)                                                          \
  X(rod_hitted, Boolean, false, Saved)                                                         \
  X(paper_taken4, Boolean, false, Saved)                                                       \
  X(iron_plate_taken, Boolean, false, Saved)                                                   \
  X(roll_clicked4, Boolean, false, Saved)                                                      \
  X(shapes_seen, Boolean, false, Saved)                                                        \
  X(shapes_used, Boolean, false, Saved)                                                        \
  X(knife_taken, Boolean, false, Saved)                                                        \
  X(hammer_taken, Boolean, false, Saved)                                                       \
  X(knife_hitted1, Boolean, false, Saved)                                                      \
  X(ssdya_seen, Boolean, false, Saved)                                                         \
  X(ssdya_used, Boolean, false, Saved)                                                         \
  X(hammer_hitted, Boolean, false, Saved)                                                      \
  X(iron_taken1, Boolean, false, Saved)                                                        \
  X(iron_taken2, Boolean, false, Saved)                                                        \
  X(iron_taken3, Boolean, false, Saved)                                                        \
  X(iron_taken4, Boolean, false, Saved)                                                        \
  X(iron_hitted1, Boolean, false, Saved)                                                       \
  X(iron_hitted2, Boolean, false, Saved)                                                       \
  X(iron_hitted3, Boolean, false, Saved)                                                       \
  X(iron_hitted4, Boolean, false, Saved)                                                       \
  X(all_iron_hitted, Boolean, false, Saved)                                                    \
  X(any_iron_hitted, Boolean, false, Saved)                                                    \
  X(knifes_hitted1, Boolean, false, Saved)                                                     \
  X(knifes_hitted2, Boolean, false, Saved)                                                     \
  X(knifes_hitted3, Boolean, false, Saved)                                                     \
  X(knifes_hitted4, Boolean, false, Saved)                                                     \
  X(all_knife_hitted, Boolean, false, Saved)                                                   \
  X(iron_shapes_seen, Boolean, false, Saved)                                                   \
  X(iron_shapes_used, Boolean, false, Saved)                                                   \
  X(paper_taken5, Boolean, false, Saved)                                                       \
  X(roll_clicked5, Boolean, false, Saved)                                                      \
  X(box_seen, Boolean, false, Saved)                                                           \
  X(box_used, Boolean, false, Saved)                                                           \
  X(wheel_taken1, Boolean, false, Saved)                                                       \
  X(wheel_hitted1, Boolean, false, Saved)                                                      \
  X(wheel_rotate1, Boolean, false, Saved)                                                      \
  X(handle_taken, Boolean, false, Saved)                                                       \
  X(handle_hitted, Boolean, false, Saved)                                                      \
  X(handle_clicked, Boolean, false, Saved)                                                     \
  X(paper_taken6, Boolean, false, Saved)                                                       \
  X(roll_clicked6, Boolean, false, Saved)                                                      \
  X(hello_seen, Boolean, false, Saved)                                                         \
  X(hello_used, Boolean, false, Saved)                                                         \
  X(key_taken, Boolean, false, Saved)                                                          \
  X(key_hitted, Boolean, false, Saved)                                                         \
  X(torch_taken, Boolean, false, Saved)                                                        \
  X(dustbin_clicked, Boolean, false, Saved)                                                    \
  X(battery_taken, Boolean, false, Saved)                                                      \
  X(torch_clicked, Boolean, false, Saved)                                                      \
  X(battery_hitted, Boolean, false, Saved)                                                     \
  X(light_taken, Boolean, false, Saved)                                                        \
  X(light_hitted, Boolean, false, Saved)                                                       \
  X(dots_seen, Boolean, false, Saved)                                                          \
  X(dots_used, Boolean, false, Saved)                                                          \
  X(wheel_taken2, Boolean, false, Saved)                                                       \
  X(wheel_hitted2, Boolean, false, Saved)                                                      \
  X(wheel_rotate2, Boolean, false, Saved)                                                      \
  /* Reserved: nothing sets it */                                                              \
  X(news, Boolean, false, Saved)                                                               \
  /* Shell state that lives only until play again; a saved game never carries it */            \
  X(yes_Clicked, Boolean, false, Transient)                                                    \
  X(no_Clicked, Boolean, false, Transient)                                                     \
  X(screenDismiss, Boolean, false, Transient)                                                  \
  X(monopen, Boolean, false, Transient)                                                        \
  X(monVal, Boolean, false, Transient)                                                         \
  X(Hint_clicked, Boolean, false, Transient)                                                   \
  X(pause_clicked, Boolean, false, Transient) /* reserved */
